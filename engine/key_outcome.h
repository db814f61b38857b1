// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <variant>

#include "arithmetic_fault.h"

namespace quillix {

// A text the window shows in a message box with an OK button.
struct MessageRequest {
  std::string text;
  friend bool operator==(const MessageRequest&, const MessageRequest&) = default;
};

// What a key press asks of the window: nothing, a message, or a fault to report.
using KeyOutcome = std::variant<std::monostate, MessageRequest, ArithmeticFault>;

}  // namespace quillix
