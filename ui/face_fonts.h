// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace quillix {

// The calculator window's fonts were chosen when its face was drawn, not searched for at
// start: asking the font database which faces a machine has costs more than building the
// whole window. The window tests check, with the fonts a machine really resolves, that every
// caption and panel text fits, so a machine without these faces fails a test instead of
// clipping text.

// The button labels' font: the face the captions were laid out in, bold at 8.25 points of
// 96 dots per inch, and where a machine lacks it DejaVu Sans Condensed Bold at the same pixel
// size (the first common sans face in which every caption fits its rectangle at full size).
QFont ButtonLabelFont();

// The window's default font, for the display and the panel texts: Nimbus Sans at 11 pixels
// (about 8 points), in which every panel text, wrapped, fits its rectangle.
QFont FaceDefaultFont();

}  // namespace quillix
