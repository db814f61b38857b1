// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

class QDialog;

namespace quillix::platform {

// Shows `dialog` modal to the whole program and waits, handling events, until it is finished;
// returns its result. While it waits, a click or a key on a window it blocks, or anything else
// that gives such a window the focus, brings the dialog back to the front with the focus.
//
// Qt's own QDialog::exec() is not used: some compositors (sway and other wlroots ones) do not
// keep a dialog above its parent, and no Wayland client may take the focus on its own, so a
// click on the calculator would hide the dialog behind it and the program would look frozen.
// Shown anew, the dialog is a new window to the compositor, which puts it in front and focuses
// it. exec() would end its wait when the dialog is hidden for that, so the wait is ours.
int RunModal(QDialog& dialog);

}  // namespace quillix::platform
