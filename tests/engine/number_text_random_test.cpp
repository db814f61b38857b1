// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <locale.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "number_text.h"
#include "test_seed.h"

namespace quillix {
namespace {

// A "C" locale of its own, so the references never depend on the process locale.
class CLocaleReference : public testing::Test {
 protected:
  // Compares FormatDouble and ReadDisplayNumber with reference implementations built on the C
  // library, over tens of thousands of random inputs. SetUp creates a private "C" locale, seeds an
  // mt19937_64 from TestSeed and records the seed as a test property so a failing run can be
  // repeated; TearDown frees the locale. The references switch to that locale only around each
  // call, so the process locale never changes them. Each check fails with the input and the seed.
  void SetUp() override {
    cLocale_ = newlocale(LC_ALL_MASK, "C", nullptr);
    ASSERT_NE(cLocale_, nullptr);
    seed_ = TestSeed(20261213);
    RecordProperty("seed", std::to_string(seed_));
    generator_.seed(seed_);
  }
  // The null check covers a failed newlocale in SetUp, after which TearDown still runs.
  void TearDown() override {
    if (cLocale_ != nullptr) freelocale(cLocale_);
  }

  // printf's "%.15G" has the rules the display needs, apart from showing "-0".
  std::string ReferenceFormat(double value) {
    char buffer[64];
    // uselocale changes only the calling thread's locale, and the previous one is restored right
    // after formatting.
    const locale_t previous = uselocale(cLocale_);
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    uselocale(previous);
    // "%.15G" prints negative zero as "-0", while the display shows "0", so the reference maps
    // that one text.
    return std::strcmp(buffer, "-0") == 0 ? "0" : buffer;
  }

  // Null until SetUp succeeds; it is owned here and freed in TearDown.
  locale_t cLocale_ = nullptr;
  std::uint64_t seed_ = 0;
  std::mt19937_64 generator_;
};

using FormatDoubleRandom = CLocaleReference;

TEST_F(FormatDoubleRandom, AgreesWithPrintfGeneralFormat) {
  // The default range covers all 64-bit patterns, so case 0 reaches subnormals and the largest
  // exponents.
  std::uniform_int_distribution<std::uint64_t> anyBits;
  // Powers from 1e-7 to 1e17 span both sides of "%G"'s switch to scientific notation, which
  // happens below 1e-4 or at 1e15 and above.
  std::uniform_int_distribution<int> decimalExponent(-7, 17);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> digitsKept(1, 17);
  int compared = 0;
  for (int i = 0; i < 60000; ++i) {
    double value = 0.0;
    switch (i % 3) {
      case 0: {  // any finite double
        const std::uint64_t bits = anyBits(generator_);
        std::memcpy(&value, &bits, sizeof value);
        // NaN and infinity are skipped and not counted. Only the all-ones exponent, 1 in 2048
        // patterns, gives them, so the check below for more than 50000 of 60000 still holds.
        if (!std::isfinite(value)) continue;
        break;
      }
      case 1:  // around the switch between plain and scientific notation
        value = mantissa(generator_) * std::pow(10.0, decimalExponent(generator_));
        break;
      case 2: {  // short decimals and values that round across a power of ten
        // Rounding to 1 to 17 decimal places gives short decimals, some of which round across a
        // power of ten at 15 digits.
        const double scale = std::pow(10.0, digitsKept(generator_));
        value = std::round(mantissa(generator_) * scale) / scale *
                std::pow(10.0, decimalExponent(generator_));
        // On every even i that lands here, a double just below a power of ten is used instead; for
        // example, just below 1000 prints as "1000" at 15 digits.
        if (i % 2 == 0) value = std::nextafter(std::pow(10.0, decimalExponent(generator_)), 0.0);
        break;
      }
    }
    // Half of all values are negated, which also tests the minus sign on scientific and tiny
    // results.
    if (anyBits(generator_) % 2 == 0) value = -value;
    ASSERT_EQ(FormatDouble(value), ReferenceFormat(value))
        << "value " << value << " seed " << seed_;
    ++compared;
  }
  EXPECT_GT(compared, 50000);
}

// Generates number-like texts and compares ReadDisplayNumber with a hand-matched grammar followed
// by strtod_l in the "C" locale.
class ReadDisplayNumberRandom : public CLocaleReference {
 protected:
  // overflow marks a text beyond the double range; value is used only when overflow is false.
  struct Reading {
    bool overflow;
    double value;
  };

  // The documented grammar matched by hand, then strtod on what it matched.
  Reading ReferenceRead(const std::string& text) {
    // Returns the index just past the run of digits starting at at, or at itself when there is
    // none. The cast to unsigned char avoids isdigit on a negative char.
    const auto digitsFrom = [&text](std::size_t at) {
      std::size_t end = at;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
      return end;
    };
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t wholeEnd = digitsFrom(at);
    std::size_t end = wholeEnd;
    if (end < text.size() && text[end] == '.') end = digitsFrom(end + 1);
    // With no whole digits and at most a lone point, nothing is numeric: "", "-" and "." all read
    // 0.
    if (wholeEnd == at && end <= wholeEnd + 1) return {false, 0.0};  // no digit at all
    // The exponent is taken only if at least one digit follows its optional sign, so "5E+" stops
    // at "5".
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
      std::size_t exponent = end + 1;
      if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
      const std::size_t exponentEnd = digitsFrom(exponent);
      if (exponentEnd > exponent) end = exponentEnd;
    }
    // The match keeps its leading blanks and sign, which strtod also accepts.
    const std::string matched = text.substr(0, end);
    errno = 0;
    const double value = strtod_l(matched.c_str(), nullptr, cLocale_);
    // ERANGE with infinity is an overflow; ERANGE on a tiny result is kept as the value, because
    // underflow reads without a fault.
    if (errno == ERANGE && std::isinf(value)) return {true, 0.0};
    return {false, value};
  }

  std::string RandomText() {
    static constexpr char kAlphabet[] = "0123456789.Ee+- ";
    // sizeof counts the terminating NUL, so the last index is sizeof - 2, which is 15 for these 16
    // characters.
    std::uniform_int_distribution<int> pick(0, sizeof kAlphabet - 2);
    std::uniform_int_distribution<int> length(0, 12);
    std::string text;
    // Half the texts are junk of even length from 0 to 24 characters.
    if (generator_() % 2 == 0) {
      const int n = length(generator_) * 2;
      for (int i = 0; i < n; ++i) text.push_back(kAlphabet[pick(generator_)]);
      return text;
    }
    // A well-formed number with an exponent that often reaches the ends of the range.
    std::uniform_int_distribution<int> digit(0, 9);
    if (generator_() % 4 == 0) text += "  ";
    if (generator_() % 3 == 0) text += generator_() % 2 ? "-" : "+";
    // One draw in eight adds 300 whole digits, pushing some texts past the double range.
    for (int i = length(generator_) + (generator_() % 8 == 0 ? 300 : 0); i > 0; --i)
      text += char('0' + digit(generator_));
    if (generator_() % 2 == 0) text += '.';
    for (int i = length(generator_); i > 0; --i) text += char('0' + digit(generator_));
    if (generator_() % 2 == 0) {
      text += generator_() % 2 ? "E" : "e";
      if (generator_() % 2 == 0) text += generator_() % 2 ? "-" : "+";
      // Half the exponents start at 290, so the texts often reach overflow and subnormal
      // magnitudes.
      std::uniform_int_distribution<int> exponent(generator_() % 2 == 0 ? 290 : 0, 345);
      text += std::to_string(exponent(generator_));
    }
    // Up to two junk characters follow, and the reader must stop before them.
    for (int i = generator_() % 3; i > 0; --i) text.push_back(kAlphabet[pick(generator_)]);
    return text;
  }
};

TEST_F(ReadDisplayNumberRandom, AgreesWithReferenceReader) {
  int overflows = 0;
  int tinyNonZero = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string text = RandomText();
    const Reading expected = ReferenceRead(text);
    const Result<double> read = ReadDisplayNumber(text);
    // Both readers must agree on overflow before any values are compared.
    ASSERT_EQ(!read.ok(), expected.overflow) << "text \"" << text << "\" seed " << seed_;
    if (!read.ok()) {
      EXPECT_EQ(read.fault().kind, FaultKind::Overflow);
      ++overflows;
      continue;
    }
    // Counts nonzero results below 1e-300, to show that the subnormal end of the range was
    // actually reached.
    if (read.value() != 0.0 && std::abs(read.value()) < 1e-300) ++tinyNonZero;
    // Bit for bit, sign of zero included.
    ASSERT_EQ(std::signbit(read.value()), std::signbit(expected.value))
        << "text \"" << text << "\"";
    ASSERT_EQ(read.value(), expected.value) << "text \"" << text << "\" seed " << seed_;
  }
  // The texts must reach both ends of the double range to be worth comparing.
  EXPECT_GT(overflows, 100);
  EXPECT_GT(tinyNonZero, 100);
}

}  // namespace
}  // namespace quillix
