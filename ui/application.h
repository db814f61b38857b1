// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

namespace quillix {

// Everything the program sets once for the whole application, after the QApplication is made
// and before the first window: its names, that it ends only through its own Quit or a closed
// window, how its windows present themselves to assistive technology, the watch over presses
// that double clicks need, and the watch for windows another program destroys. The program's
// main() and the window tests' main() both call it.
void SetUpApplication();

}  // namespace quillix
