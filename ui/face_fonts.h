// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

#include "font_table.h"

namespace quillix {

// The calculator window's fonts were chosen when its face was drawn, not searched for at
// start: asking the font database which faces a machine has costs more than building the
// whole window. The window tests check, with the fonts a machine really resolves, that every
// caption and panel text fits, so a machine without these faces fails a test instead of
// clipping text.

// The font of a row of face/font_table.h: its families as a list, which Qt tries in turn when
// the font is first used, at its fixed pixel size and weight.
QFont FontOf(const face::FontRow& row);

}  // namespace quillix
