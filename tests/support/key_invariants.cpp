// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "key_invariants.h"

#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <variant>

#include "number_text.h"
#include "outcome_text.h"

namespace quillix {

namespace {

// Display texts in messages: long ones by their ends and length.
std::string Quoted(const std::string& text) {
  // Texts of up to 60 characters are quoted whole; a 310-character text keeps its first and last
  // 25 characters around "..." and adds "(310 characters)".
  if (text.size() <= 60) return "\"" + text + "\"";
  return "\"" + text.substr(0, 25) + "..." + text.substr(text.size() - 25) + "\" (" +
         std::to_string(text.size()) + " characters)";
}

// printf's "%.15G" in the "C" locale, "-0" shown as "0": the display's number format,
// written by a routine that owes nothing to the engine.
std::string ReferenceText(double value) {
  // The C locale is created once and switched in with uselocale only around snprintf, so a process
  // locale with a decimal comma cannot change the point; the caller's locale is put back right
  // after.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  char buffer[64];
  const locale_t previous = uselocale(cLocale);
  // %.15G keeps at most 15 significant digits, drops trailing zeros and uses E notation when the
  // exponent is below -4 or at least 15: 123456 gives "123456", 1e15 gives "1E+15", 0.00001 gives
  // "1E-05".
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  uselocale(previous);
  const std::string text = buffer;
  // Negative zero would print "-0"; it is folded into "0" like the display.
  return text == "-0" ? "0" : text;
}

double ReferenceRead(const std::string& number, int* error) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  // errno is cleared first because strtod only sets it on a range error; a stale ERANGE from an
  // earlier call would otherwise look like an overflow.
  errno = 0;
  const double value = strtod_l(number.c_str(), nullptr, cLocale);
  *error = errno;
  return value;
}

// Builds digits from least significant up, inserting each at the front with capitals past 9, and
// writes the sign apart from the magnitude: -10 in base 16 gives "-A", and 0 gives "0" through the
// do-while.
std::string DigitsInBase(std::int64_t value, int base) {
  // Callers pass only whole values within the int32 range, where -value always fits in int64.
  std::uint64_t size = static_cast<std::uint64_t>(value < 0 ? -value : value);
  std::string digits;
  do {
    const auto digit = static_cast<int>(size % static_cast<std::uint64_t>(base));
    digits.insert(digits.begin(), static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10));
    size /= static_cast<std::uint64_t>(base);
  } while (size != 0);
  return value < 0 ? "-" + digits : digits;
}

// Infinities count as whole and NaN does not.
bool IsWhole(double x) { return std::floor(x) == x; }

// The "long" range is 32-bit, -2147483648 to 2147483647; NaN fails both comparisons.
bool InLongRange(double x) {
  return x >= std::numeric_limits<std::int32_t>::min() &&
         x <= std::numeric_limits<std::int32_t>::max();
}

// The longest leading number of the display grammar: blanks, sign, digits with at most
// one point, then "E" or "e", a sign and digits only if at least one digit follows.
std::string LeadingNumber(std::string_view text) {
  // Leading blanks are skipped and left out of the result: "  -12.5E+3xyz" gives "-12.5E+3",
  // "1.2.3" gives "1.2".
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return "";
  const std::size_t start = at;
  if (text[at] == '+' || text[at] == '-') ++at;
  bool point = false;
  bool digit = false;
  for (; at < text.size(); ++at) {
    if (text[at] == '.' && !point) {
      point = true;
    } else if (text[at] >= '0' && text[at] <= '9') {
      digit = true;
    } else {
      break;
    }
  }
  // A sign or point with no digit is no number: "-." and "." give "".
  if (!digit) return "";
  std::size_t end = at;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t digitsStart = exponent;
    while (exponent < text.size() && text[exponent] >= '0' && text[exponent] <= '9') ++exponent;
    // The exponent joins only when it has digits, so "7e+" and "5E" keep just "7" and "5".
    if (exponent > digitsStart) end = exponent;
  }
  return std::string(text.substr(start, end - start));
}

// What reading a number of the display grammar should give, by a correctly rounded
// reader of its own: a value, an overflow, or (exactly on the edge of the range, where
// long double cannot tell) either.
struct ReferenceReading {
  bool overflows = false;
  double value = 0;
  bool undecided = false;
};

// An empty text (no leading number) reads as 0 without overflow, so an empty or non-numeric
// display acts as zero.
ReferenceReading ReadReference(const std::string& number) {
  if (number.empty()) return {};
  int error = 0;
  const double value = ReferenceRead(number, &error);
  // Anything other than an overflow to infinity keeps strtod's value, underflow with ERANGE
  // included.
  if (!(error == ERANGE && std::isinf(value))) return {false, value};
  // Up to the largest double's shown text the number reads as the largest double.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  // The text has already overflowed double, so it is read again as long double to see how far past
  // the range it lies.
  const long double wide = std::fabs(strtold_l(number.c_str(), nullptr, cLocale));
  // Texts up to the largest double's 15-digit shown text read as the largest double so that shown
  // text reads back: 1.797693134862316E+308 gives the largest double, 1.797693134862321E+308
  // overflows.
  const long double largestShown = 1.79769313486232E+308L;
  if (wide > largestShown) return {true, value};
  // copysign keeps the sign of the infinity strtod returned; a text equal to the bound is marked
  // undecided because long double may round it and the bound alike.
  return {false, std::copysign(std::numeric_limits<double>::max(), value), wide == largestShown};
}

// The display number as the model reads it, with no help from the engine: the longest
// leading number of the text, read by strtod in the C locale; beyond the double range an
// overflow.
Result<double> ModelRead(std::string_view text) {
  const ReferenceReading reading = ReadReference(LeadingNumber(text));
  if (reading.overflows) return ArithmeticFault{FaultKind::Overflow};
  return reading.value;
}

// What a key should do, worked out from the state before it.
struct Expectation {
  KeyOutcome outcome;
  Registers state;
  bool showsNumber = false;  // the text is a number the key worked out
};

class KeyModel {
 public:
  // Starts from a copy of the earlier registers with no outcome; handlers edit that copy through
  // state(), while faults return before_ unchanged. before_ is a reference, so the Registers
  // passed in must outlive the model.
  explicit KeyModel(const Registers& before) : before_(before), expected_{{}, before, false} {}

  // CheckKeyPress builds a fresh model for each key, since the handlers change expected_ in place
  // and a second Press would stack on the first.
  Expectation Press(KeyId key) {
    switch (key) {
      case KeyId::Digit0:
      case KeyId::Digit1:
      case KeyId::Digit2:
      case KeyId::Digit3:
      case KeyId::Digit4:
      case KeyId::Digit5:
      case KeyId::Digit6:
      case KeyId::Digit7:
      case KeyId::Digit8:
      case KeyId::Digit9:
      case KeyId::Point:
        // No check for a second point or leading zeros: the text grows as typed, and LeadingNumber
        // stops reading at a second point.
        state().display.text += KeyNotation(key);  // the notation's own characters
        return expected_;
      case KeyId::ClearEntry:
        state().display.text.clear();
        return expected_;
      case KeyId::OnOff:
        // Visibility flips relative to the earlier state and the text empties; every other
        // register is kept.
        state().display.visible = !before_.display.visible;
        state().display.text.clear();
        return expected_;
      case KeyId::Add:
        return Operator("addition");
      case KeyId::Subtract:
        return Operator("subtraction");
      case KeyId::Multiply:
        return Operator("multiplication");
      case KeyId::Divide:
        return Operator("division");
      case KeyId::Power:
        return Power();
      case KeyId::Equals:
        // A pending power (powerPending equal to 1) takes Equals over from any pending arithmetic
        // operator.
        return before_.powerPending.EqualsNumber(1.0) ? FinishPower() : Equals();
      case KeyId::Sin:
        return Unary([](double x) -> Result<double> { return std::sin(x); });
      case KeyId::Cos:
        return Unary([](double x) -> Result<double> { return std::cos(x); });
      case KeyId::Tan:
        return Unary([](double x) -> Result<double> { return std::tan(x); });
      case KeyId::Atan:
        return Unary([](double x) -> Result<double> { return std::atan(x); });
      case KeyId::Exp:
        // Finite turns an infinite or NaN result into an Overflow fault, so the display never
        // shows one.
        return Unary([](double x) { return Finite(std::exp(x)); });
      case KeyId::TenthPower:
        return Unary([](double x) { return Finite(std::pow(x, 10.0)); });
      case KeyId::Ln:
        return Unary([](double x) -> Result<double> {
          // !(x > 0) makes zero and negatives InvalidArgument.
          if (!(x > 0)) return ArithmeticFault{FaultKind::InvalidArgument};
          return std::log(x);
        });
      case KeyId::Log:
        return Unary([](double x) -> Result<double> {
          if (!(x > 0)) return ArithmeticFault{FaultKind::InvalidArgument};
          // The expected value is this quotient of natural logarithms, which need not match
          // std::log10 in the last bit.
          return std::log(x) / std::log(10.0);
        });
      case KeyId::Reciprocal:
        return Unary([](double x) -> Result<double> {
          // Zero is DivisionByZero; a nonzero x so small that 1/x is infinite is Overflow through
          // Finite.
          if (x == 0) return ArithmeticFault{FaultKind::DivisionByZero};
          return Finite(1.0 / x);
        });
      case KeyId::Factorial:
        return Factorial();
      case KeyId::StoreX:
        // Only memory X changes; the display keeps its text.
        return WithDisplayNumber([this](double x) { state().memoryX = CalcValue::Double(x); });
      case KeyId::StoreY:
        return StoreY();
      case KeyId::RecallX:
        state().firstOperand = before_.memoryX;
        state().operandCaptured = false;
        // Recalling an empty X clears the text and shows no number, while firstOperand still takes
        // the empty value.
        if (before_.memoryX.kind() == CalcValue::Kind::Empty) {
          state().display.text.clear();
          return expected_;
        }
        return Shows(before_.memoryX.AsDouble());
      case KeyId::RecallY:
        state().firstOperand = CalcValue::Long(before_.memoryY);
        state().operandCaptured = false;
        // memoryY is a 32-bit integer, so ReferenceText prints it whole, for example
        // "-2147483648".
        return Shows(before_.memoryY);
      case KeyId::ToBinary:
        return ToBase(2);
      case KeyId::ToOctal:
        return ToBase(8);
      case KeyId::ToHex:
        return ToBase(16);
      case KeyId::FromBinary:
        return FromBinary();
    }
    return expected_;
  }

 private:
  static Result<double> Finite(double y) {
    if (!std::isfinite(y)) return ArithmeticFault{FaultKind::Overflow};
    return y;
  }

  Registers& state() { return expected_.state; }

  // A fault expectation carries before_ unchanged, discarding any edits already made to expected_.
  Expectation Fault(FaultKind kind) { return {ArithmeticFault{kind}, before_, false}; }

  // Setting showsNumber makes CheckKeyPress also require that the shown text reads back as itself.
  Expectation Shows(double number) {
    state().display.text = ReferenceText(number);
    expected_.showsNumber = true;
    return expected_;
  }

  // Runs `apply` on the display number, or expects the reading fault with nothing changed.
  template <class Apply>
  Expectation WithDisplayNumber(Apply apply) {
    const Result<double> read = ModelRead(before_.display.text);
    // The only reading fault is Overflow; it leaves every register as it was and showsNumber
    // false.
    if (!read.ok()) return {read.fault(), before_};
    apply(read.value());
    return expected_;
  }

  template <class Function>
  Expectation Unary(Function function) {
    const Result<double> read = ModelRead(before_.display.text);
    if (!read.ok()) return {read.fault(), before_};
    const Result<double> y = function(read.value());
    if (!y.ok()) return Fault(y.fault().kind);
    return Shows(y.value());
  }

  Expectation Operator(const char* word) {
    return WithDisplayNumber([&](double x) {
      state().opName = word;
      state().firstOperand = CalcValue::Double(x);
      state().display.text.clear();
      state().operandCaptured = false;
    });
  }

  Expectation Power() {
    // Power while a power is already pending changes nothing.
    if (!before_.powerPending.EqualsNumber(0.0)) return expected_;
    return WithDisplayNumber([&](double x) {
      state().powerBase = CalcValue::Double(x);
      state().display.text.clear();
      // powerPending 1 sends the next Equals to FinishPower instead of Equals.
      state().powerPending = CalcValue::Integer(1);
    });
  }

  Expectation FinishPower() {
    const Result<double> read = ModelRead(before_.display.text);
    if (!read.ok()) return {read.fault(), before_};
    const double base = before_.powerBase.AsDouble();
    const double exponent = read.value();
    // (-8)^0.5 is InvalidArgument, and 0^-1 is DivisionByZero before std::pow can return infinity
    // for it.
    if (base < 0 && !IsWhole(exponent)) return Fault(FaultKind::InvalidArgument);
    if (base == 0 && exponent < 0) return Fault(FaultKind::DivisionByZero);
    const double power = std::pow(base, exponent);
    if (!std::isfinite(power)) return Fault(FaultKind::Overflow);
    // Only a successful power stores the exponent and clears pending; any fault keeps powerPending
    // at 1, so the next Equals tries the power again.
    state().powerExponent = CalcValue::Double(exponent);
    state().powerPending = CalcValue::Integer(0);
    return Shows(power);
  }

  // Without one of the four operator names Equals changes nothing, even with a number shown.
  Expectation Equals() {
    const std::string& word = before_.opName;
    if (word != "addition" && word != "subtraction" && word != "multiplication" &&
        word != "division") {
      return expected_;
    }
    const Result<double> read = ModelRead(before_.display.text);
    if (!read.ok()) return {read.fault(), before_};
    const double left = before_.firstOperand.AsDouble();
    const double right = read.value();
    double result = 0;
    if (word == "addition") result = left + right;
    if (word == "subtraction") result = left - right;
    if (word == "multiplication") result = left * right;
    if (word == "division") {
      if (right == 0) return Fault(FaultKind::DivisionByZero);
      result = left / right;
    }
    if (!std::isfinite(result)) return Fault(FaultKind::Overflow);
    // Only the first Equals after an operator captures the display as the right operand. Traced on
    // "2 + 3 = =": first Equals gives 5 and sets firstOperand to 3; the second adds 3 to the shown
    // 5, giving 8.
    if (!before_.operandCaptured) {
      state().secondOperand = CalcValue::Double(right);
      state().operandCaptured = true;
    }
    state().captureMark = CalcValue::Integer(2);
    state().firstOperand = state().secondOperand;
    return Shows(result);
  }

  Expectation Factorial() {
    const Result<double> read = ModelRead(before_.display.text);
    if (!read.ok()) return {read.fault(), before_};
    const double n = read.value();
    state().captureMark = CalcValue::Double(n);
    // Above 170 the outcome is an "Overflow" message, not a fault, and captureMark keeps n; the
    // text stays as it was.
    if (n > 170) {
      expected_.outcome = MessageRequest{"Overflow"};
      return expected_;
    }
    double product = 1;
    // Factors run up to floor(n): 170.5 gives 170!, 3.5 gives 6, and any n below 1 gives 1.
    for (double factor = 1; factor <= n; ++factor) product *= factor;
    return Shows(product);
  }

  Expectation StoreY() {
    const Result<double> read = ModelRead(before_.display.text);
    if (!read.ok()) return {read.fault(), before_};
    // Examples: 2.5 stores 2, 3.5 stores 4, and 2147483647.5 rounds to 2147483648, which then
    // overflows.
    const double nearest = std::nearbyint(read.value());  // the default mode: half to even
    if (!InLongRange(nearest)) return Fault(FaultKind::Overflow);
    state().memoryY = static_cast<std::int32_t>(nearest);
    return expected_;
  }

  Expectation ToBase(int base) {
    const Result<double> read = ModelRead(before_.display.text);
    if (!read.ok()) return {read.fault(), before_};
    const double x = read.value();
    // Fractions are checked before range, so 2147483648.5 is InvalidArgument rather than Overflow.
    if (!IsWhole(x)) return Fault(FaultKind::InvalidArgument);
    if (!InLongRange(x)) return Fault(FaultKind::Overflow);
    // Negative numbers show a sign before the digits: -5 in binary is "-101", and -2147483648 is
    // "-" and a 1 followed by 31 zeros.
    state().display.text = DigitsInBase(static_cast<std::int64_t>(x), base);
    return expected_;
  }

  // The text is read directly, not through ModelRead: an optional "-" then only 0 and 1. An empty
  // display reads as 0, while a lone "-" or any other character is InvalidArgument.
  Expectation FromBinary() {
    std::string_view digits = before_.display.text;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    if (!before_.display.text.empty()) {
      if (digits.empty()) return Fault(FaultKind::InvalidArgument);
      if (digits.find_first_not_of("01") != std::string_view::npos)
        return Fault(FaultKind::InvalidArgument);
    }
    // Leading zeros are dropped before the length limit, so all-zero texts give 0 and a long zero
    // prefix does not overflow.
    const std::size_t firstOne = digits.find('1');
    const std::string_view significant =
        firstOne == std::string_view::npos ? std::string_view() : digits.substr(firstOne);
    // More than 32 significant digits overflow; up to 32 are then checked against the int32 range,
    // so 1 followed by 31 zeros overflows unless a "-" makes it -2147483648.
    if (significant.size() > 32) return Fault(FaultKind::Overflow);
    std::int64_t value = 0;
    for (const char c : significant) value = value * 2 + (c - '0');
    if (negative) value = -value;
    if (!InLongRange(static_cast<double>(value))) return Fault(FaultKind::Overflow);
    return Shows(static_cast<double>(value));
  }

  const Registers& before_;
  Expectation expected_;
};

}  // namespace

// Runs the model from the earlier registers, compares outcomes by their texts and registers with
// ==, and returns "" when all agree; otherwise the key, the earlier text and each problem, each
// ending in ";".
std::string CheckKeyPress(const CalcEngine& before, KeyId key, const KeyOutcome& outcome,
                          const CalcEngine& after) {
  const Registers& was = before.registers();
  const Registers& is = after.registers();
  const Expectation expected = KeyModel(was).Press(key);
  std::string problems;
  if (DescribeOutcome(outcome) != DescribeOutcome(expected.outcome)) {
    problems += " outcome expected " + DescribeOutcome(expected.outcome) + " but is " +
                DescribeOutcome(outcome) + ";";
  }
  if (!(is == expected.state)) problems += RegisterDifferences(expected.state, is);
  // The read-back check runs only when nothing else failed and the key showed a number it worked
  // out: "1E+15" must read as 1e15 and print "1E+15" again.
  if (expected.showsNumber && problems.empty()) {
    // A shown result must serve as the next operand.
    const Result<double> again = ModelRead(is.display.text);
    if (!again.ok() || ReferenceText(again.value()) != is.display.text)
      problems += " the shown number " + Quoted(is.display.text) + " does not read back;";
  }
  if (problems.empty()) return "";
  return KeyNotation(key) + " on " + Quoted(was.display.text) + ":" + problems;
}

// Checks ReadDisplayNumber against the reference reader, FormatDouble against printf, and that the
// shown text reads back as the same value; returns the first problem found or "".
std::string CheckNumberText(std::string_view text) {
  const Result<double> read = ReadDisplayNumber(text);
  // The reference reader is correctly rounded but slow on huge texts; texts this long
  // are covered by the tests of megabyte displays.
  constexpr std::size_t kReferenceLimit = 20000;
  const ReferenceReading reference =
      text.size() <= kReferenceLimit ? ReadReference(LeadingNumber(text)) : ReferenceReading{};
  // Texts past the limit or exactly on the range edge skip only the comparison with the reference
  // reader; the other checks still run.
  const bool checkReference = text.size() <= kReferenceLimit && !reference.undecided;

  if (!read.ok()) {
    // Overflow is the only reading fault allowed, and only when the reference overflows too or was
    // skipped.
    if (read.fault().kind != FaultKind::Overflow)
      return "reading " + Quoted(std::string(text)) + " gave " + DescribeOutcome(read.fault());
    if (checkReference && !reference.overflows)
      return "reading " + Quoted(std::string(text)) + " overflowed, but it is " +
             ReferenceText(reference.value);
    return "";
  }
  const double value = read.value();
  // Even a successful reading must be finite.
  if (!std::isfinite(value)) return "reading " + Quoted(std::string(text)) + " gave no number";
  if (checkReference && (reference.overflows || value != reference.value)) {
    return "reading " + Quoted(std::string(text)) + " gave " + ReferenceText(value) +
           " instead of " + (reference.overflows ? "an overflow" : ReferenceText(reference.value));
  }
  const std::string shown = FormatDouble(value);
  if (shown != ReferenceText(value))
    return "FormatDouble shows " + Quoted(shown) + " for " + ReferenceText(value);
  const Result<double> again = ReadDisplayNumber(shown);
  const ReferenceReading shownReference = ReadReference(shown);
  // The shown text must read back as the same value in both readers and format to the same text
  // again.
  if (!again.ok() || FormatDouble(again.value()) != shown || shownReference.overflows ||
      again.value() != shownReference.value) {
    return "the shown text " + Quoted(shown) + " does not read back as itself";
  }
  return "";
}

// Replays the keys on a fresh engine, copying it before each key so CheckKeyPress sees both
// states; returns the first failing index with its description, or a KeyViolation with an empty
// description when every key passes.
KeyViolation FirstViolation(const std::vector<KeyId>& keys) {
  CalcEngine engine;
  for (std::size_t index = 0; index < keys.size(); ++index) {
    const CalcEngine before = engine;
    const KeyOutcome outcome = engine.PressKey(keys[index]);
    std::string description = CheckKeyPress(before, keys[index], outcome, engine);
    if (!description.empty()) return {index, std::move(description)};
  }
  return {};
}

// One key per byte, by the byte modulo the number of keys, so any byte string gives a sequence of
// equal length.
std::vector<KeyId> KeysFromBytes(const std::uint8_t* data, std::size_t size) {
  std::vector<KeyId> keys;
  keys.reserve(size);
  for (std::size_t at = 0; at < size; ++at) keys.push_back(kAllKeys[data[at] % kAllKeys.size()]);
  return keys;
}

// Returns the keys unchanged when they do not fail; otherwise keeps trying to delete one chunk at
// a time while a failure remains. replayBudget caps the calls to firstFailure.
std::vector<KeyId> ShrinkKeys(std::vector<KeyId> keys, const FailureFinder& firstFailure,
                              std::size_t replayBudget) {
  std::optional<std::size_t> failure = firstFailure(keys);
  if (!failure) return keys;
  // Keys after the first failure cannot matter, so the sequence ends at its failing key, and every
  // kept candidate is cut the same way.
  keys.resize(*failure + 1);

  std::size_t chunks = 2;
  std::size_t replays = 0;
  while (keys.size() > 1 && replays < replayBudget) {
    // Ceiling division: 10 keys in 3 chunks gives chunks of 4, 4 and 2.
    const std::size_t chunkSize = (keys.size() + chunks - 1) / chunks;
    bool removed = false;
    for (std::size_t start = 0; start < keys.size() && replays < replayBudget; start += chunkSize) {
      const std::size_t end = std::min(keys.size(), start + chunkSize);
      std::vector<KeyId> candidate(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(start));
      candidate.insert(candidate.end(), keys.begin() + static_cast<std::ptrdiff_t>(end),
                       keys.end());
      ++replays;
      failure = firstFailure(candidate);
      if (failure) {
        candidate.resize(*failure + 1);
        keys = std::move(candidate);
        removed = true;
        break;
      }
    }
    if (removed) {
      // After a removal the count drops by one but never below 2, going back towards coarser cuts
      // of the shorter sequence.
      chunks = std::max<std::size_t>(chunks - 1, 2);
    } else if (chunkSize == 1) {
      break;
    } else {
      // Otherwise chunks are halved, their count capped at the number of keys.
      chunks = std::min(chunks * 2, keys.size());
    }
  }
  return keys;
}

// A failure here is the first key that breaks its rules, and its index is where the sequence is
// cut.
std::vector<KeyId> ShrinkFailingKeys(std::vector<KeyId> keys) {
  return ShrinkKeys(std::move(keys), [](const std::vector<KeyId>& candidate) {
    const KeyViolation violation = FirstViolation(candidate);
    return violation.description.empty() ? std::nullopt
                                         : std::optional<std::size_t>(violation.keyIndex);
  });
}

}  // namespace quillix
