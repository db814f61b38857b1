#include "calc_engine.h"

namespace quillix {

CalcEngine::CalcEngine() = default;

KeyOutcome CalcEngine::PressKey(KeyId key) noexcept {
  if (char c = EntryCharacter(key)) display_.text.push_back(c);
  return {};
}

std::string_view DescribeFault(FaultKind kind) {
  switch (kind) {
    case FaultKind::DivisionByZero: return "Cannot divide by zero.";
    case FaultKind::Overflow: return "The result is too large.";
    case FaultKind::InvalidArgument: return "Invalid input for this function.";
  }
  return {};
}

}  // namespace quillix
