// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The main() of every test program that builds the windows: one QApplication for the whole
// run, set up as the program sets it up, headless unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "application.h"

namespace {

// Every message Qt or the program logs is printed. A warning fails the test that is running;
// one outside any test (the machine's session, as the application starts) is only printed. A
// critical or fatal message stops the run at once with a core-dumping abort, so the place it
// came from is in the stack.
void WatchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
  switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
      return;
    case QtWarningMsg:
      // The headless platform says so for what only a real window system does (raise a
      // window, grab the keyboard for a popup); that is no fault of the program.
      if (::testing::UnitTest::GetInstance()->current_test_info() &&
          !message.startsWith(QLatin1String("This plugin does not support"))) {
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
      }
      return;
    case QtCriticalMsg:
    case QtFatalMsg:
      std::fflush(stderr);
      std::abort();
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(WatchMessages);
  QApplication app(argc, argv);
  quillix::SetUpApplication();
  return RUN_ALL_TESTS();
}
