// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "window_icon.h"

namespace quillix {

// The images of the calculator's window icon, in the source tools/icon_pixels makes when ui/ is
// built.
std::span<const platform::IconPixels> CalculatorIconPixels();

}  // namespace quillix
