// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include "application_watch.h"

class QWidget;

namespace quillix::platform {

// On X any client may destroy any window (xdotool windowclose does). Without a watch, a modal
// dialog whose window is gone would wait for an answer that can never come, and a window
// gone from the screen would leave the program running with nothing to end it. The watch
// treats a shown window of the program that another program destroyed as ended by the user
// (EndDestroyedWindow). Made where OthersDestroyWindows(on) (application_watch.h).
QObject* WatchForDestroyedWindows(WindowSystem on = CurrentWindowSystem());

// Whether another client can destroy our windows: on X alone. On Wayland no other client can,
// and a compositor's close arrives as an ordinary close.
bool OthersDestroyWindows(WindowSystem on);

// A dialog ends as if cancelled (a message as if answered OK, a question as No, the colour
// chooser as cancelled); any other window as if its close box was clicked.
void EndDestroyedWindow(QWidget* window);

}  // namespace quillix::platform
