// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

namespace quillix::platform {

// Registers how forms and their controls present themselves to assistive technology
// (AT-SPI on Linux): a form is a window whose children are only the controls worth
// announcing; an acting control is a push button whose Press action clicks it; a text label
// offers its text; pictures and other decorations stay out of the tree. Call once, before
// the first window is shown.
//
// A push button with a reading row also offers its name as a one-line text, spread across the
// button on that row, and after it blanks, the last on the button's order row. Flat review
// (Orca's) reads a window as lines made of the texts whose characters lie at one height, and
// of the names of controls without text at their own height, and orders the lines by the tops
// of their texts: reading rows let a window say which buttons make one line, order rows in
// which order the lines are read, and a click on the name's first character still lands inside
// the button. A control not offered now is presented without room, text or action; a label
// with a stand-in for hidden stays presented while hidden.
void InstallAccessibility();

}  // namespace quillix::platform
