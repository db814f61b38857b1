// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

#include "dialogs.h"
#include "face_window.h"
#include "form.h"

namespace quillix {

// The start-up window `Splash`: one picture with the Start and Quit hotspots.
class SplashWindow {
 public:
  SplashWindow(platform::Dialogs& dialogs, platform::ProgramEnd& programEnd,
               std::function<void()> onStart);
  // The connections to the controls' signals hold this window's address: it never moves.
  SplashWindow(const SplashWindow&) = delete;
  SplashWindow& operator=(const SplashWindow&) = delete;

  void Show() { face_.form->ShowWithoutBlocking(); }
  void Hide() { face_.form->hide(); }
  platform::Form& form() const { return *face_.form; }
  const SplashControls& controls() const { return *face_.controls; }

 private:
  void OnClick(const SplashRow& row);

  platform::Dialogs& dialogs_;
  platform::ProgramEnd& programEnd_;
  std::function<void()> onStart_;
  WindowFace<SplashAction> face_;
};

}  // namespace quillix
