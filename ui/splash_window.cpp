// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "splash_window.h"

#include <algorithm>

#include "quit_question.h"
#include "splash_table.h"

namespace quillix {

// The empty last argument gives the splash no reading areas, and QIcon() gives it no icon.
SplashWindow::SplashWindow(platform::Dialogs& dialogs, platform::ProgramEnd& programEnd)
    : dialogs_(dialogs),
      programEnd_(programEnd),
      face_(QSize(splash::kClientWidth, splash::kClientHeight),
            {splash::kCaption, "Splash", "Quillix"}, QIcon(), splash::SplashTable, {}) {
  // Only rows with an action of their own are connected; the static_assert below shows that no row
  // carries a key.
  for (const SplashRow& row : splash::SplashTable) {
    if (const std::optional<SplashAction> action = row.OwnAction()) {
      // With this object as the context, the connection ends when the splash is destroyed; the
      // lambda holds this, so the class cannot be copied.
      QObject::connect(&face_.controls->Of(row), &platform::Control::clicked, this,
                       [this, action = *action] { RunAction(action); });
    }
  }
  // Closing the window ends the program at once, without the question Quit asks.
  QObject::connect(face_.form.get(), &platform::Form::closeRequested, face_.form.get(),
                   [this] { programEnd_.EndProgram(); });
}

// The splash window has no calculator behind it: its controls carry no keys.
static_assert(std::ranges::none_of(splash::SplashTable,
                                   [](const SplashRow& row) { return row.Key().has_value(); }));

void SplashWindow::RunAction(SplashAction action) {
  switch (action) {
    case SplashAction::Start:
      // Program's handler hides the splash and shows the calculator window.
      emit startClicked();
      return;
    case SplashAction::Quit:
      AskToQuit(dialogs_, programEnd_, face_.form.get());
      return;
  }
}

}  // namespace quillix
