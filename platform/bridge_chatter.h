// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

namespace quillix::platform {

// Keeps three warnings of Qt's own AT-SPI bridge off stderr, passing every other message on to
// the handler there was before. Qt 6.8 warns of each event a screen reader asks for that the
// bridge does not know (Orca 48 asks for window:destroy); of every text event from a message
// box's label, whose internal text document reports changes that the label's interface cannot
// describe (several each time a box opens); and of every question a screen reader asks after
// a window that has gone (a closed box, dozens a time). None is ours to mend, and a screen
// reader user's log would fill with them. Call once, at start.
void QuietBridgeChatter();

}  // namespace quillix::platform
