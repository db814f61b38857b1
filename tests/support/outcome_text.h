// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "key_outcome.h"

// No GoogleTest here, so the fuzz targets can link it.
namespace quillix {

// "none", "message Overflow", "fault DivisionByZero", ...
std::string DescribeOutcome(const KeyOutcome& outcome);

}  // namespace quillix
