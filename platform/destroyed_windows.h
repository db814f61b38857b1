// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace quillix::platform {

// On X any client may destroy any window (xdotool windowclose does). Without a watch, a modal
// dialog whose window is gone would wait for an answer that can never come, and a window
// gone from the screen would leave the program running with nothing to end it. The watch
// treats a shown window of the program that another program destroyed as ended by the user
// (EndDestroyedWindow). Call once, after the application is created. Set up on Qt's X11
// platform (xcb) alone, and returns whether it was: on Wayland no other client can destroy our
// windows, and a compositor's close arrives as an ordinary close.
bool WatchForDestroyedWindows();

// A dialog ends as if cancelled (a message as if answered OK, a question as No, the colour
// chooser as cancelled); any other window as if its close box was clicked.
void EndDestroyedWindow(QWidget* window);

}  // namespace quillix::platform
