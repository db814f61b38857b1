// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "calc_engine.h"
#include "calc_value.h"
#include "key_notation.h"
#include "number_text.h"
#include "outcome_text.h"

namespace quillix {

// Let GoogleTest print register values in failure messages (Registers prints itself).
inline void PrintTo(const CalcValue& value, std::ostream* out) { *out << DescribeValue(value); }

// Presses every key of the notation (see ParseKeys) and returns the outcome of the last one.
KeyOutcome PressKeys(CalcEngine& engine, std::string_view notation);

}  // namespace quillix
