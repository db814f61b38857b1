// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <vector>

#include "face_types.h"

namespace quillix {

// For each of the push buttons at `buttons`: the pixel row, in the button's own coordinates,
// on which assistive technology reads its name.
//
// Flat review groups what it reads into lines by height alone, and the rows of the control
// panel lie at nearly the heights of the key pad's. So the acting controls of one area of the
// face whose heights overlap by more than half make one line, and each line is read on a pixel
// row of its own that lies inside all of its controls.
std::vector<int> ReadingRows(std::span<const Rect> buttons);

}  // namespace quillix
