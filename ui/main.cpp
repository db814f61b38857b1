// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include <QApplication>

#include "accessibility.h"
#include "destroyed_windows.h"
#include "dialogs.h"
#include "program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quillix");
  QGuiApplication::setDesktopFileName("app.quillix.Quillix");
  // The program ends through its own Quit, or when any window is closed.
  QApplication::setQuitOnLastWindowClosed(false);
  quillix::platform::InstallAccessibility();
  quillix::platform::WatchForDestroyedWindows();

  quillix::platform::QtDialogs dialogs;
  quillix::platform::QtProgramEnd programEnd;
  quillix::Program program(dialogs, programEnd);
  program.ShowSplash();
  return QApplication::exec();
}
