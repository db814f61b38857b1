// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "splash_window.h"

#include <algorithm>

#include "assets.h"
#include "pressed_keys.h"
#include "quit_question.h"
#include "splash_table.h"

namespace quillix {

SplashWindow::SplashWindow(platform::Dialogs& dialogs, platform::ProgramEnd& programEnd,
                           std::function<void()> onStart)
    : dialogs_(dialogs),
      programEnd_(programEnd),
      onStart_(std::move(onStart)),
      form_(std::make_unique<platform::Form>(QSize(splash::kClientWidth, splash::kClientHeight),
                                             ToQString(splash::kCaption), QIcon())) {
  form_->setObjectName("Splash");
  form_->setAccessibleName(QStringLiteral("Quillix"));  // the caption says only Form1
  controls_ = std::make_unique<SplashControls>(*form_, splash::SplashTable);
  ShowPressesOnPictures(*controls_);
  for (const SplashRow& row : splash::SplashTable) {
    QObject::connect(&controls_->Of(row), &platform::Control::clicked, form_.get(),
                     [this, &row] { OnClick(row); });
  }
  QObject::connect(form_.get(), &platform::Form::closeRequested, form_.get(),
                   [this] { programEnd_.EndProgram(); });
}

// The splash window has no calculator behind it: its controls carry no keys.
static_assert(std::ranges::none_of(splash::SplashTable,
                                   [](const SplashRow& row) { return row.Key().has_value(); }));

void SplashWindow::OnClick(const SplashRow& row) {
  const std::optional<SplashAction> action = row.OwnAction();
  if (!action) return;
  switch (*action) {
    case SplashAction::Start:
      if (onStart_) onStart_();
      return;
    case SplashAction::Quit:
      AskToQuit(dialogs_, programEnd_, form_.get());
      return;
  }
}

}  // namespace quillix
