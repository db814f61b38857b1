#include "engine_test_support.h"

#include <map>
#include <stdexcept>

namespace quillix {

namespace {

const std::map<std::string, KeyId, std::less<>>& NamedKeys() {
  static const std::map<std::string, KeyId, std::less<>> keys = {
      {"sin", KeyId::Sin},        {"cos", KeyId::Cos},        {"tan", KeyId::Tan},
      {"ln", KeyId::Ln},          {"e", KeyId::Exp},          {"log", KeyId::Log},
      {"^10", KeyId::TenthPower}, {"1/x", KeyId::Reciprocal}, {"atan", KeyId::Atan},
      {"n!", KeyId::Factorial},   {"x", KeyId::StoreX},       {"y", KeyId::StoreY},
      {"callx", KeyId::RecallX},  {"cally", KeyId::RecallY},  {"i2b", KeyId::ToBinary},
      {"i2o", KeyId::ToOctal},    {"i2h", KeyId::ToHex},      {"b2i", KeyId::FromBinary},
  };
  return keys;
}

KeyId SingleCharacterKey(char c) {
  if (c >= '0' && c <= '9') return DigitKey(c - '0');
  switch (c) {
    case '.':
      return KeyId::Point;
    case '+':
      return KeyId::Add;
    case '-':
      return KeyId::Subtract;
    case '*':
      return KeyId::Multiply;
    case '/':
      return KeyId::Divide;
    case '=':
      return KeyId::Equals;
    case '^':
      return KeyId::Power;
    case 'C':
      return KeyId::ClearEntry;
    case 'O':
      return KeyId::OnOff;
    default:
      throw std::invalid_argument(std::string("no key for '") + c + "'");
  }
}

}  // namespace

std::vector<KeyId> ParseKeys(std::string_view notation) {
  std::vector<KeyId> keys;
  for (std::size_t at = 0; at < notation.size(); ++at) {
    if (notation[at] != '[') {
      keys.push_back(SingleCharacterKey(notation[at]));
      continue;
    }
    const std::size_t close = notation.find(']', at);
    if (close == std::string_view::npos) throw std::invalid_argument("unclosed [ in key notation");
    const auto found = NamedKeys().find(notation.substr(at + 1, close - at - 1));
    if (found == NamedKeys().end()) {
      throw std::invalid_argument("unknown key " +
                                  std::string(notation.substr(at, close - at + 1)));
    }
    keys.push_back(found->second);
    at = close;
  }
  return keys;
}

KeyOutcome PressKeys(CalcEngine& engine, std::string_view notation) {
  KeyOutcome last;
  for (const KeyId key : ParseKeys(notation)) last = engine.PressKey(key);
  return last;
}

std::string DescribeOutcome(const KeyOutcome& outcome) {
  if (const auto* message = std::get_if<MessageRequest>(&outcome))
    return "message " + message->text;
  if (const auto* fault = std::get_if<ArithmeticFault>(&outcome)) {
    switch (fault->kind) {
      case FaultKind::DivisionByZero:
        return "fault DivisionByZero";
      case FaultKind::Overflow:
        return "fault Overflow";
      case FaultKind::InvalidArgument:
        return "fault InvalidArgument";
    }
  }
  return "none";
}

EngineSnapshot TakeSnapshot(const CalcEngine& engine) {
  return {engine.display().text, engine.display().visible, engine.opName(),
          engine.firstOperand(), engine.secondOperand(),   engine.captureMark(),
          engine.powerPending(), engine.powerBase(),       engine.powerExponent(),
          engine.memoryX(),      engine.memoryY(),         engine.operandCaptured()};
}

void PrintTo(const EngineSnapshot& s, std::ostream* out) {
  *out << "{text \"" << s.text << "\", visible " << s.visible << ", opName \"" << s.opName
       << "\", firstOperand " << DescribeValue(s.firstOperand) << ", secondOperand "
       << DescribeValue(s.secondOperand) << ", captureMark " << DescribeValue(s.captureMark)
       << ", powerPending " << DescribeValue(s.powerPending) << ", powerBase "
       << DescribeValue(s.powerBase) << ", powerExponent " << DescribeValue(s.powerExponent)
       << ", memoryX " << DescribeValue(s.memoryX) << ", memoryY " << s.memoryY
       << ", operandCaptured " << s.operandCaptured << "}";
}

}  // namespace quillix
