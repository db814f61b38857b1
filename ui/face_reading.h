// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <vector>

#include "face_types.h"

namespace quillix {

// Where assistive technology reads a push button's name, as pixel rows in the button's own
// coordinates: the name on `row`, which lies inside the button, and after it a blank on
// `orderRow`, which may lie outside it.
struct ReadingPlace {
  int row;
  int orderRow;
};

// The reading places of the push buttons at `buttons`.
//
// Flat review (Orca's) groups what it reads into lines by height alone, and puts the lines in
// the order of their tops. The rows of the control panel lie at nearly the heights of the key
// pad's, so heights alone would interleave the two. Here the acting controls of one area of the
// face whose heights overlap by more than half make one line, and each line is read on a pixel
// row of its own that lies inside all of its controls, where a click on the name lands. The
// blank after each name sets the top of its line: one row further down for each line, in
// reading order, starting at the top of the first line. That order is the calculator's body top
// to bottom (the five buttons, the scientific keys, the key pad), then the control panel top to
// bottom, then the panels' side.
std::vector<ReadingPlace> ReadingPlaces(std::span<const Rect> buttons);

}  // namespace quillix
