// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "message_watch.h"

namespace quillix::soak {
namespace {

int warnings = 0;

// Every message Qt or the program logs is printed; a critical or fatal one stops the run at
// once with a core-dumping abort, so the place it came from is in the stack.
void WatchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
  switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
      return;
    case QtWarningMsg:
      // The headless platform says so for what only a real window system does (raise a
      // window, grab the keyboard for a popup); that is no fault of the program.
      if (!message.startsWith(QLatin1String("This plugin does not support"))) ++warnings;
      return;
    case QtCriticalMsg:
    case QtFatalMsg:
      std::fflush(stderr);
      std::abort();
  }
}

}  // namespace

int WarningCount() { return warnings; }

}  // namespace quillix::soak

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(quillix::soak::WatchMessages);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quillix");
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
