// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include <QApplication>

#include "application.h"
#include "dialogs.h"
#include "program.h"
#include "window_system.h"

int main(int argc, char* argv[]) {
  quillix::platform::ChooseWindowSystem();
  QApplication app(argc, argv);
  quillix::SetUpApplication();

  quillix::platform::QtDialogs dialogs;
  quillix::platform::QtProgramEnd programEnd;
  // Program keeps references to dialogs and programEnd; declared first, they are destroyed after
  // it.
  quillix::Program program(dialogs, programEnd);
  program.ShowSplash();
  // Only the splash shows here; the calculator window is built on the first Start.
  return QApplication::exec();
}
