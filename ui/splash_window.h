// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <memory>

#include "dialogs.h"
#include "face_window.h"
#include "form.h"

namespace quillix {

// The start-up window `Splash`: one picture with the Start and Quit hotspots. A click on Start
// is the signal startClicked(), which the program connects.
class SplashWindow final : public QObject {
  Q_OBJECT

 public:
  SplashWindow(platform::Dialogs& dialogs, platform::ProgramEnd& programEnd);
  // The connections to the controls' signals hold this window's address: it never moves.
  SplashWindow(const SplashWindow&) = delete;
  SplashWindow& operator=(const SplashWindow&) = delete;

  void Show() { face_.form->ShowWithoutBlocking(); }
  void Hide() { face_.form->hide(); }
  platform::Form& form() const { return *face_.form; }
  const SplashControls& controls() const { return *face_.controls; }

 signals:
  void startClicked();

 private:
  void RunAction(SplashAction action);

  platform::Dialogs& dialogs_;
  platform::ProgramEnd& programEnd_;
  WindowFace<SplashAction> face_;
};

}  // namespace quillix
