#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "calc_engine.h"
#include "calc_value.h"
#include "engine_state.h"
#include "key_notation.h"

namespace quillix {

// Let GoogleTest print register values and engine states in failure messages.
inline void PrintTo(const CalcValue& value, std::ostream* out) { *out << DescribeValue(value); }
inline void PrintTo(const EngineState& state, std::ostream* out) { *out << DescribeState(state); }

// Presses every key of the notation (see ParseKeys) and returns the outcome of the last one.
KeyOutcome PressKeys(CalcEngine& engine, std::string_view notation);

}  // namespace quillix
