// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

namespace quillix::platform {

// Keeps four warnings of Qt's own off stderr, passing every other message on to the handler
// there was before. None is ours to mend, each says that Qt coped, and a user's log would fill
// with them. Qt 6.8's AT-SPI bridge warns of each event a screen reader asks for that it does
// not know (Orca 48 asks for window:destroy); of every text event from a message box's label,
// whose internal text document reports changes that the label's interface cannot describe
// (several each time a box opens); and of every question a screen reader asks after a window
// that has gone (a closed box, dozens a time). Qt 6.8 on Wayland warns each time a window with
// the keyboard focus closes under mutter 48, which then sends the keyboard's leave for the
// surface already gone. Call once, at start.
void QuietQtChatter();

}  // namespace quillix::platform
