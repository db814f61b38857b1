#include "splash_window.h"

#include "assets.h"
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
  controls_ = std::make_unique<FaceControls>(*form_, splash::SplashTable,
                                             [this](const ControlRow& row) { OnClick(row); });
  form_->SetCloseHandler([this] { programEnd_.EndProgram(); });
}

void SplashWindow::OnClick(const ControlRow& row) {
  switch (row.action) {
    case FaceAction::Start:
      if (onStart_) onStart_();
      return;
    case FaceAction::Quit:
      AskToQuit(dialogs_, programEnd_, form_.get());
      return;
    case FaceAction::None:
    case FaceAction::Key:
    case FaceAction::Close:
    case FaceAction::Font:
    case FaceAction::Tips:
    case FaceAction::About:
    case FaceAction::ExitPanel:
      return;  // the splash window's table has no such controls
  }
}

}  // namespace quillix
