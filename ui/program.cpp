// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "program.h"

namespace quillix {

Program::Program(platform::Dialogs& dialogs, platform::ProgramEnd& programEnd)
    : dialogs_(dialogs), programEnd_(programEnd), splash_(dialogs, programEnd) {
  QObject::connect(&splash_, &SplashWindow::startClicked, &splash_, [this] { Start(); });
}

void Program::Start() {
  splash_.Hide();
  // Built on first use only, so the program starts as fast as the splash picture loads.
  if (!main_) main_ = std::make_unique<MainWindow>(dialogs_, programEnd_);
  main_->Show();
}

}  // namespace quillix
