// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

#include "dialogs.h"
#include "face_controls.h"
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

  void Show() { form_->ShowWithoutBlocking(); }
  void Hide() { form_->hide(); }
  platform::Form& form() const { return *form_; }
  const SplashControls& controls() const { return *controls_; }

 private:
  void OnClick(const SplashRow& row);

  platform::Dialogs& dialogs_;
  platform::ProgramEnd& programEnd_;
  std::function<void()> onStart_;
  std::unique_ptr<platform::Form> form_;
  std::unique_ptr<SplashControls> controls_;
};

}  // namespace quillix
