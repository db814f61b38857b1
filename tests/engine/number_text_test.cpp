// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <stdexcept>

#include "calc_engine.h"
#include "engine_test_support.h"

namespace quillix {
namespace {

// Checks the number_text functions against worked values. FormatDouble must give 15 significant
// digits and switch to scientific outside 1e-4 up to 1e15. FormatLong and FormatValue are checked
// for each CalcValue kind. ReadDisplayNumber must read the longest leading number and fault only
// when it exceeds the double range. RoundToLong must round half to even within 32 bits.
// ChainedFactorial multiplies 1 through n in double, giving the expected factorial values. A
// comma-locale fixture checks that formatting, reading and the engine keep ".".
double ChainedFactorial(int n) {
  double product = 1.0;
  for (int factor = 1; factor <= n; ++factor) product *= factor;
  return product;
}

struct FormatCase {
  const char* name;
  double value;
  const char* shown;
};

// Names each parameter in failure output instead of printing the struct's bytes.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class FormatDoubleCases : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatDoubleCases, Shows15SignificantDigits) {
  EXPECT_EQ(FormatDouble(GetParam().value), GetParam().shown);
}

// 1e-4 stays plain while 1e-5 becomes "1E-05", and the exponent always has at least two digits.
// 1e15 switches to scientific because its exponent reaches the 15-digit precision.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, FormatDoubleCases,
    testing::Values(
        FormatCase{"OneHalf", 0.5, "0.5"}, FormatCase{"OneThird", 1.0 / 3.0, "0.333333333333333"},
        FormatCase{"SquareRootOfTwo", std::sqrt(2.0), "1.4142135623731"},
        FormatCase{"PointOnePlusPointTwo", 0.1 + 0.2, "0.3"},
        FormatCase{"TenToMinusFour", 1e-4, "0.0001"}, FormatCase{"TenToMinusFive", 1e-5, "1E-05"},
        FormatCase{"TenToFifteen", 1e15, "1E+15"},
        FormatCase{"FactorialOf18", ChainedFactorial(18), "6.402373705728E+15"},
        FormatCase{"ChainedFactorialOf170", ChainedFactorial(170), "7.25741561530799E+306"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// 999999999999999.5 rounds to 1000000000000000 at 15 digits, so its exponent becomes 15 and it
// turns scientific. 0.0000999… rounds up to 1e-4 and stays plain.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, FormatDoubleCases,
    testing::Values(
        FormatCase{"NegativeZeroShowsZero", -0.0, "0"}, FormatCase{"Zero", 0.0, "0"},
        FormatCase{"Negative", -1.5, "-1.5"}, FormatCase{"WholeNumber", 100.0, "100"},
        FormatCase{"FifteenDigitWholeNumber", 123456789012345.0, "123456789012345"},
        FormatCase{"TenToFourteenIsPlain", 1e14, "100000000000000"},
        FormatCase{"RoundingUpToTenToFifteenIsScientific", 999999999999999.5, "1E+15"},
        FormatCase{"RoundingUpToTenToMinusFourIsPlain", 0.0000999999999999999999, "0.0001"},
        FormatCase{"JustBelowTenToMinusFour", 9.99999999999999e-5, "9.99999999999999E-05"},
        FormatCase{"ThreeDigitExponent", 1e100, "1E+100"},
        FormatCase{"NegativeScientific", -1.5e-300, "-1.5E-300"},
        FormatCase{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(),
                   "4.94065645841247E-324"},
        FormatCase{"LargestDouble", std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        FormatCase{"SixteenDigitsRound", 0.1234567890123456, "0.123456789012346"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// The lowest value is written as -2147483647 - 1 so the expression stays an int, because the
// literal 2147483648 does not fit one.
TEST(FormatLong, DigitsWithMinusOnly) {
  EXPECT_EQ(FormatLong(0), "0");
  EXPECT_EQ(FormatLong(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(FormatLong(2147483647), "2147483647");
}

TEST(FormatValue, EachKind) {
  // An empty CalcValue shows as empty text, not "0".
  EXPECT_EQ(FormatValue(CalcValue()), "");
  EXPECT_EQ(FormatValue(CalcValue::Integer(-7)), "-7");
  EXPECT_EQ(FormatValue(CalcValue::Long(40320)), "40320");
  EXPECT_EQ(FormatValue(CalcValue::Double(0.5)), "0.5");
}

struct ReadCase {
  const char* name;
  // A std::string so that cases can build long texts such as 300 zeros.
  std::string text;
  double value;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ReadDisplayNumberCases : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadDisplayNumberCases, ReadsLongestLeadingNumber) {
  const Result<double> read = ReadDisplayNumber(GetParam().text);
  // The fault kind is printed if a read fails, before value() is used.
  ASSERT_TRUE(read.ok()) << DescribeFault(read.fault().kind);
  EXPECT_EQ(read.value(), GetParam().value);
}

// "12..5" reads 12, and "1.5E2.5" reads 1.5E2 = 150. "FF" reads 0 because hex digits are not part
// of the grammar. "1E-400" underflows to 0 without a fault. "0E" with a 20-digit exponent stays 0
// instead of overflowing.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadDisplayNumberCases,
    testing::Values(
        ReadCase{"Empty", "", 0.0}, ReadCase{"LonePoint", ".", 0.0},
        ReadCase{"SecondPointEndsNumber", "12..5", 12.0}, ReadCase{"Exponent", "1E3", 1000.0},
        ReadCase{"LowerCaseExponent", "1e-2", 0.01}, ReadCase{"ExponentWithoutDigits", "5E", 5.0},
        ReadCase{"ExponentSignWithoutDigits", "5E+", 5.0}, ReadCase{"LeadingZeros", "0007", 7.0},
        ReadCase{"BlanksAndSign", "  -2.5", -2.5}, ReadCase{"PlusSign", "+4", 4.0},
        ReadCase{"LoneMinus", "-", 0.0}, ReadCase{"FractionOnly", "-.5", -0.5},
        ReadCase{"TrailingPoint", "5.", 5.0}, ReadCase{"PointInExponentEnds", "1.5E2.5", 150.0},
        ReadCase{"HexDigitsAreNotRead", "FF", 0.0}, ReadCase{"RestIgnored", "1A", 1.0},
        ReadCase{"FifteenDigitDisplayRoundTrips", "7.25741561530799E+306", 7.25741561530799E+306},
        ReadCase{"TinyReadsAsZero", "1E-400", 0.0}, ReadCase{"SubnormalIsKept", "5E-324", 5e-324},
        ReadCase{"ZeroWithHugeExponent", "0E99999999999999999999", 0.0},
        ReadCase{"HugeNegativeExponent", "1E-99999999999999999999", 0.0},
        ReadCase{"PointThreeHundredZerosThenOne", "0." + std::string(300, '0') + "1", 1e-301}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Megabyte texts: reading must stay linear in the length of the text.
TEST(ReadDisplayNumber, MegabyteTexts) {
  // Each text has a million digits. "1" then a million zeros, scaled by E-1000000, gives exactly
  // 1. "0." then the zeros and "1", scaled by E1000000, gives 0.1. A million ones overflows.
  const std::string zeros(1000000, '0');
  EXPECT_EQ(ReadDisplayNumber(zeros + "5").value(), 5.0);
  EXPECT_EQ(ReadDisplayNumber("0." + zeros + "1").value(), 0.0);
  EXPECT_EQ(ReadDisplayNumber("1" + zeros + "E-1000000").value(), 1.0);
  EXPECT_EQ(ReadDisplayNumber("0." + zeros + "1E1000000").value(), 0.1);
  const Result<double> ones = ReadDisplayNumber(std::string(1000000, '1'));
  ASSERT_FALSE(ones.ok());
  EXPECT_EQ(ones.fault().kind, FaultKind::Overflow);
}

TEST(ReadDisplayNumberFaults, BeyondDoubleRangeIsOverflow) {
  // The last two texts lie just above "1.79769313486232E+308", the largest double's shown text, so
  // they overflow even though the next test accepts values up to that text.
  for (const std::string& text :
       {std::string(400, '9'), std::string("1E400"), std::string("-1E309"),
        std::string("0.1E99999999999999999999"), std::string("1.797693134862321E308"),
        std::string("-1.79769313486233E+308")}) {
    const Result<double> read = ReadDisplayNumber(text);
    ASSERT_FALSE(read.ok()) << text.substr(0, 40);
    EXPECT_EQ(read.fault().kind, FaultKind::Overflow);
  }
}

// The largest double is shown rounded up, above the double range; the display's own text
// for it, and every number up to that text, must still read.
TEST(ReadDisplayNumber, LargestShownNumberReadsAsLargestDouble) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  ASSERT_EQ(FormatDouble(kLargest), "1.79769313486232E+308");
  // The same boundary in other forms: a scaled exponent, 309 plain digits, and 310 digits times
  // 10^-1, which sits just below the shown text.
  for (const std::string& text :
       {std::string("1.79769313486232E+308"), std::string("1.7976931348623159E308"),
        std::string("0.00179769313486232E311"), "179769313486232" + std::string(294, '0'),
        "17976931348623199999" + std::string(290, '0') + "E-1"}) {
    const Result<double> read = ReadDisplayNumber(text);
    ASSERT_TRUE(read.ok()) << text.substr(0, 40);
    EXPECT_EQ(read.value(), kLargest) << text.substr(0, 40);
  }
  EXPECT_EQ(ReadDisplayNumber("-1.79769313486232E+308").value(), -kLargest);
}

TEST(ReadDisplayNumber, ReadsBackWhatFormatWrote) {
  // Formatting, reading and formatting again must give the same text. The value read must be
  // within a relative 1e-14 of the original, since only 15 digits are kept.
  for (const double value : {1.0 / 3.0, -2.5e-7, 6.02214076e23, 1e-5, 123456.789}) {
    const std::string text = FormatDouble(value);
    const Result<double> read = ReadDisplayNumber(text);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(FormatDouble(read.value()), text);
    EXPECT_NEAR(read.value(), value, std::abs(value) * 1e-14);
  }
}

struct RoundCase {
  const char* name;
  double value;
  std::int32_t rounded;
};

void PrintTo(const RoundCase& c, std::ostream* out) { *out << c.name; }

class RoundToLongCases : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToLongCases, HalfGoesToEvenNeighbour) {
  const Result<std::int32_t> rounded = RoundToLong(GetParam().value);
  ASSERT_TRUE(rounded.ok());
  EXPECT_EQ(rounded.value(), GetParam().rounded);
}

// -2147483648.5 goes to the even neighbour -2147483648, which still fits in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundToLongCases,
    testing::Values(RoundCase{"TwoAndAHalf", 2.5, 2}, RoundCase{"ThreeAndAHalf", 3.5, 4},
                    RoundCase{"MinusTwoAndAHalf", -2.5, -2},
                    RoundCase{"MinusThreeAndAHalf", -3.5, -4}, RoundCase{"BelowHalf", 0.4999, 0},
                    RoundCase{"AboveHalf", -0.5001, -1},
                    RoundCase{"NearTop", 2147483647.4, 2147483647},
                    RoundCase{"LowestHalfGoesUpToEven", -2147483648.5, -2147483647 - 1}),
    [](const testing::TestParamInfo<RoundCase>& info) { return std::string(info.param.name); });

TEST(RoundToLongFaults, OutsideThirtyTwoBitsIsOverflow) {
  // 2147483647.5 would round to the even 2147483648, one past the top, so it faults like the
  // values further out.
  for (const double value : {2147483647.5, -2147483649.0, 3e9, -1e300}) {
    const Result<std::int32_t> rounded = RoundToLong(value);
    ASSERT_FALSE(rounded.ok()) << value;
    EXPECT_EQ(rounded.fault().kind, FaultKind::Overflow);
  }
}

// A window program switches to the user's locale at start; the display must still use ".".
class CommaLocale : public testing::Test {
 protected:
  // setlocale switches the C functions and std::locale::global switches the C++ streams. The test
  // is skipped if either cannot load the locale.
  void SetUp() override {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
      GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (scripts/install-deps generates it)";
    }
    try {
      std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
      GTEST_SKIP() << "std::locale cannot load de_DE.UTF-8";
    }
  }
  // Both locales are restored so later tests in the process run under "C" again.
  void TearDown() override {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
  }
};

TEST_F(CommaLocale, DisplayUsesPointWhateverTheLocale) {
  // Confirms that the locale really uses a comma; otherwise the test would prove nothing.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(FormatDouble(0.5), "0.5");
  EXPECT_EQ(FormatDouble(-1.5e-300), "-1.5E-300");
  const Result<double> read = ReadDisplayNumber("12.5");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value(), 12.5);
  // The comma is not a decimal point for the display, so "1,5" stops reading after the 1.
  EXPECT_EQ(ReadDisplayNumber("1,5").value(), 1.0);

  CalcEngine engine;
  PressKeys(engine, "1.5+1=");
  EXPECT_EQ(engine.display().text, "2.5");
}

}  // namespace
}  // namespace quillix
