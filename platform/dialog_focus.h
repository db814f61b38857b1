// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include "application_watch.h"

class QDialog;
class QObject;

namespace quillix::platform {

// Whether the window system lets a window a modal dialog blocks come in front of the dialog
// and take the focus: on Wayland, sway and other wlroots compositors do not keep a dialog
// above its parent, and no client may take the focus back by itself. X11 window managers keep
// a transient dialog above its window (docs/testing.md gives the measurement).
bool DialogsFallBehind(WindowSystem on = CurrentWindowSystem());

// From now on, while a modal dialog is open, a click or a key on a window it blocks, or
// anything else that gives such a window the focus, brings the dialog back to the front with
// the focus: it is hidden and shown again, which makes it a new window to the compositor, put
// in front and focused. Made where DialogsFallBehind(on) (application_watch.h).
QObject* WatchDialogFocus(WindowSystem on = CurrentWindowSystem());

// Shows `dialog` modal to the whole program and waits, handling events, until it is finished;
// returns its result. Unlike QDialog::exec(), the wait goes on while WatchDialogFocus() hides
// and shows the dialog again.
int RunModal(QDialog& dialog);

}  // namespace quillix::platform
