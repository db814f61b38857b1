// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "pictures.h"

namespace quillix {

// The images of the calculator's window icon as pixels, in the source that
// tools/icon_pixels makes from ui/assets when ui/ is built (ui/CMakeLists.txt).
std::span<const platform::IconPixels> CalculatorIconPixels();

}  // namespace quillix
