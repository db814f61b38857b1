// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <climits>
#include <span>
#include <vector>

namespace quillix::platform {

// The order in which a screen reader's flat review reads a window's push buttons, given to it
// through where their names are read. Tuned to Orca 43.1 and Qt 6.4.2's AT-SPI bridge; the
// rules it follows and its figures are in docs/accessibility.md.
//
// Flat review sorts the pieces of a window by their tops and joins a piece to the line before
// when the two overlap in height and their middles lie within kOrcaJoiningDistance pixels.
// A piece's top is the top of its text's box, so each button reads its name on a row inside
// it (where a click on the first character lands) and a blank on its line's top row, which
// may lie above the button and sets the line's place among the others.

// Orca's distance: pieces whose middles lie this close or closer join one line.
inline constexpr int kOrcaJoiningDistance = 5;
// How far apart the middles of two lines read one after the other are kept, at least.
inline constexpr int kReadingLinesApart = 2 * kOrcaJoiningDistance;

// A push button: its rectangle in its window, and the block of the window it is read in.
struct ReadingButton {
  QRect rect;
  int block;
};

// Where a button's name is read, as rows of its window: the name on `row`, inside the button,
// and the line's top on `topRow`, never below `row`.
struct ReadingPlace {
  int row;
  int topRow;
};

// The places of `buttons`. The buttons of one block whose heights overlap by more than half
// make one line; the lines are read block by block, in the blocks' order, each block top to
// bottom, and all of them before any text whose top lies at or below `textBelow`. Each box
// reaches no higher than the order wants.
std::vector<ReadingPlace> PlaceReadingLines(std::span<const ReadingButton> buttons,
                                            int textBelow = INT_MAX);

}  // namespace quillix::platform
