// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

namespace quillix {

// Everything the program sets once for the whole application, after the QApplication is made
// and before the first window: its names, that it ends only through its own Quit or a closed
// window, how its windows present themselves to assistive technology, and the program-wide
// watches (over presses, which double clicks need; for windows another program destroys, on X;
// over dialog focus, on Wayland). The program's main() and the window tests' main() both call
// it; calling it again changes nothing.
void SetUpApplication();

}  // namespace quillix
