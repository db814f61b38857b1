// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "outcome_text.h"

#include <variant>

namespace quillix {

// Tries MessageRequest, then ArithmeticFault; any other alternative reads "none", and so does a
// fault whose kind matches no case, because the switch then falls out to the last return.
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
