/*
 * Copies a CalcEngine's display fields and registers into one EngineState that compares with ==,
 * and turns states and key outcomes into short texts for failure messages. StateOf calls each
 * accessor once. DescribeState writes every field in declaration order. DescribeOutcome names a
 * message, a fault kind or "none".
 */
#include "engine_state.h"

#include <variant>

namespace quillix {

// The braces fill EngineState by position, so their order must match the field order; swapping two
// CalcValue registers here would still compile but mislabel them.
EngineState StateOf(const CalcEngine& engine) {
  return {engine.display().text,   engine.display().visible, engine.display().textColour,
          engine.opName(),         engine.firstOperand(),    engine.secondOperand(),
          engine.captureMark(),    engine.powerPending(),    engine.powerBase(),
          engine.powerExponent(),  engine.memoryX(),         engine.memoryY(),
          engine.operandCaptured()};
}

std::string DescribeState(const EngineState& s) {
  const Rgb& colour = s.textColour;
  return "{text \"" + s.text + "\", visible " + std::to_string(s.visible) + ", textColour (" +
         std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
         std::to_string(colour.blue) + "), opName \"" + s.opName + "\", firstOperand " +
         DescribeValue(s.firstOperand) + ", secondOperand " + DescribeValue(s.secondOperand) +
         ", captureMark " + DescribeValue(s.captureMark) + ", powerPending " +
         DescribeValue(s.powerPending) + ", powerBase " + DescribeValue(s.powerBase) +
         ", powerExponent " + DescribeValue(s.powerExponent) + ", memoryX " +
         DescribeValue(s.memoryX) + ", memoryY " + std::to_string(s.memoryY) +
         ", operandCaptured " + std::to_string(s.operandCaptured) + "}";
}

// An outcome holding neither a MessageRequest nor an ArithmeticFault, or a fault kind outside the
// three cases, falls through to "none".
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

}  // namespace quillix
