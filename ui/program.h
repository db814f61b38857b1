// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "dialogs.h"
#include "main_window.h"
#include "splash_window.h"

namespace quillix {

// The program's windows: the splash window from the start, the calculator window from the
// first Start on. Neither is unloaded before the program ends.
class Program {
 public:
  Program(platform::Dialogs& dialogs, platform::ProgramEnd& programEnd);
  // The splash window's Start handler holds this object's address: it never moves.
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void ShowSplash() { splash_.Show(); }
  SplashWindow& splash() { return splash_; }
  // Null until Start has been clicked.
  MainWindow* main() const { return main_.get(); }

 private:
  void Start();

  platform::Dialogs& dialogs_;
  platform::ProgramEnd& programEnd_;
  SplashWindow splash_;
  std::unique_ptr<MainWindow> main_;
};

}  // namespace quillix
