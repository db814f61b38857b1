// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "application.h"

#include <QApplication>

#include "accessibility.h"
#include "control.h"
#include "destroyed_windows.h"
#include "dialog_focus.h"
#include "qt_chatter.h"

namespace quillix {

void SetUpApplication() {
  QApplication::setApplicationName("Quillix");
  QGuiApplication::setDesktopFileName("app.quillix.Quillix");
  // The program ends through its own Quit, or when any window is closed.
  QApplication::setQuitOnLastWindowClosed(false);
  platform::InstallAccessibility();
  platform::QuietQtChatter();
  // The program-wide watches, each made here once, on the window systems that need it.
  platform::WatchPresses();
  platform::WatchForDestroyedWindows();
  platform::WatchDialogFocus();
}

}  // namespace quillix
