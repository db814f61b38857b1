// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace quillix {

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Where the number sits inside the text, found in one pass.
struct NumberExtent {
  bool negative = false;
  std::string_view mantissa;  // digits with at most one ".", without sign
  std::string_view exponentDigits;
  bool negativeExponent = false;
  bool hasDigit = false;
  // Decimal exponent of the first non-zero mantissa digit, ignoring the exponent part;
  // meaningless when every digit is zero.
  std::int64_t leadingDigitPower = 0;
  bool allZero = true;
};

NumberExtent ScanNumber(std::string_view text) {
  NumberExtent extent;
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    extent.negative = text[at] == '-';
    ++at;
  }
  const std::size_t mantissaStart = at;
  bool seenPoint = false;
  std::int64_t digitsBeforePoint = 0;       // after leading zeros
  std::int64_t zerosAfterPointLeading = 0;  // zeros between "." and the first non-zero digit
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.') {
      if (seenPoint) break;
      seenPoint = true;
      continue;
    }
    if (!IsDecimalDigit(c)) break;
    extent.hasDigit = true;
    if (extent.allZero && c == '0') {
      if (seenPoint) ++zerosAfterPointLeading;
      continue;
    }
    extent.allZero = false;
    if (!seenPoint) ++digitsBeforePoint;
  }
  extent.mantissa = text.substr(mantissaStart, at - mantissaStart);
  extent.leadingDigitPower =
      digitsBeforePoint > 0 ? digitsBeforePoint - 1 : -zerosAfterPointLeading - 1;
  if (!extent.hasDigit) return extent;

  // The exponent counts only with at least one digit after "E" and its sign.
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    std::size_t exponentAt = at + 1;
    bool negativeExponent = false;
    if (exponentAt < text.size() && (text[exponentAt] == '+' || text[exponentAt] == '-')) {
      negativeExponent = text[exponentAt] == '-';
      ++exponentAt;
    }
    const std::size_t digitsStart = exponentAt;
    while (exponentAt < text.size() && IsDecimalDigit(text[exponentAt])) ++exponentAt;
    if (exponentAt > digitsStart) {
      extent.exponentDigits = text.substr(digitsStart, exponentAt - digitsStart);
      extent.negativeExponent = negativeExponent;
    }
  }
  return extent;
}

// The exponent's value, held within a bound far beyond any double so it cannot wrap.
std::int64_t SaturatedExponent(const NumberExtent& extent) {
  constexpr std::int64_t kBound = 1'000'000'000'000;
  std::int64_t value = 0;
  for (const char c : extent.exponentDigits) {
    value = std::min(kBound, value * 10 + (c - '0'));
  }
  return extent.negativeExponent ? -value : value;
}

// The largest double shows as 1.79769313486232E+308, which lies a little above it. Numbers
// up to that text read as the largest double, so every shown result can be read again.
constexpr std::string_view kLargestShownDigits = "179769313486232";
constexpr std::int64_t kLargestShownPower = 308;

bool AtMostLargestShown(const NumberExtent& extent, std::int64_t leadingPower) {
  if (leadingPower != kLargestShownPower) return leadingPower < kLargestShownPower;
  std::size_t compared = 0;
  for (const char c : extent.mantissa) {
    if (c == '.' || (compared == 0 && c == '0')) continue;
    const char limit = compared < kLargestShownDigits.size() ? kLargestShownDigits[compared] : '0';
    if (c != limit) return c < limit;
    ++compared;
  }
  return true;
}

}  // namespace

Result<double> ReadDisplayNumber(std::string_view text) {
  const NumberExtent extent = ScanNumber(text);
  if (!extent.hasDigit) return 0.0;
  const double sign = extent.negative ? -1.0 : 1.0;
  if (extent.allZero) return sign * 0.0;

  // from_chars reads the sign-less number in linear time and rounds correctly; it takes
  // no blanks or "+", and it works in the "C" format whatever the locale.
  const char* first = extent.mantissa.data();
  const char* last = extent.exponentDigits.empty()
                         ? first + extent.mantissa.size()
                         : extent.exponentDigits.data() + extent.exponentDigits.size();
  double magnitude = 0.0;
  const auto [end, error] = std::from_chars(first, last, magnitude, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // Beyond the range either way: large numbers fault, tiny ones are zero.
    const std::int64_t power = extent.leadingDigitPower + SaturatedExponent(extent);
    if (power >= 0) {
      if (AtMostLargestShown(extent, power)) return sign * std::numeric_limits<double>::max();
      return ArithmeticFault{FaultKind::Overflow};
    }
    return sign * 0.0;
  }
  if (error != std::errc{} || end != last) return ArithmeticFault{FaultKind::InvalidArgument};
  return sign * magnitude;
}

std::string FormatDouble(double value) {
  if (value == 0.0) return "0";

  // "d.dddddddddddddde+XX": the 15 significant digits of the rounded value and its exponent.
  char scientific[40];
  const auto written = std::to_chars(scientific, scientific + sizeof scientific, value,
                                     std::chars_format::scientific, 14);
  const std::string_view raw(scientific, static_cast<std::size_t>(written.ptr - scientific));
  const bool negative = raw.front() == '-';
  const std::string_view body = negative ? raw.substr(1) : raw;
  const std::size_t exponentMark = body.find('e');

  std::string digits;
  for (const char c : body.substr(0, exponentMark)) {
    if (c != '.') digits.push_back(c);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  int exponent = 0;
  const std::string_view exponentText = body.substr(exponentMark + 1);
  const char* exponentFirst = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
  std::from_chars(exponentFirst, exponentText.data() + exponentText.size(), exponent);

  std::string text = negative ? "-" : "";
  if (exponent >= -4 && exponent <= 14) {
    if (exponent < 0) {
      text += "0.";
      text.append(static_cast<std::size_t>(-exponent - 1), '0');
      text += digits;
    } else {
      const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= wholeDigits) {
        text += digits;
        text.append(wholeDigits - digits.size(), '0');
      } else {
        text.append(digits, 0, wholeDigits);
        text += '.';
        text.append(digits, wholeDigits);
      }
    }
    return text;
  }
  text += digits.front();
  if (digits.size() > 1) {
    text += '.';
    text.append(digits, 1);
  }
  text += exponent < 0 ? "E-" : "E+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

std::string FormatLong(std::int32_t value) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string FormatValue(const CalcValue& value) {
  switch (value.kind()) {
    case CalcValue::Kind::Empty:
      return {};
    case CalcValue::Kind::Integer:
      return FormatLong(value.integer());
    case CalcValue::Kind::Long:
      return FormatLong(value.longValue());
    case CalcValue::Kind::Double:
      return FormatDouble(value.doubleValue());
  }
  return {};
}

std::string DescribeValue(const CalcValue& value) {
  switch (value.kind()) {
    case CalcValue::Kind::Empty:
      return "Empty";
    case CalcValue::Kind::Integer:
      return "Integer " + FormatValue(value);
    case CalcValue::Kind::Long:
      return "Long " + FormatValue(value);
    case CalcValue::Kind::Double: {
      // Shortest exact form, so two Doubles that differ never describe alike.
      char buffer[32];
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, value.doubleValue()).ptr;
      return "Double " + std::string(buffer, end);
    }
  }
  return {};
}

Result<std::int32_t> RoundToLong(double value) {
  // Explicit half-to-even, independent of the floating-point rounding mode.
  const double below = std::floor(value);
  const double fraction = value - below;
  double nearest = below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) nearest = below + 1.0;
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  if (!(nearest >= kLowest && nearest <= kHighest)) return ArithmeticFault{FaultKind::Overflow};
  return static_cast<std::int32_t>(nearest);
}

}  // namespace quillix
