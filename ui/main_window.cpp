// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "main_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <type_traits>
#include <variant>

#include "announcer.h"
#include "assets.h"
#include "face_table.h"
#include "pressed_keys.h"
#include "quit_question.h"

namespace quillix {

namespace {

// The keys a typed character stands for: the digits and the decimal point, nothing else.
std::optional<KeyId> KeyForCharacter(char32_t code) {
  if (code >= U'0' && code <= U'9') return DigitKey(static_cast<int>(code - U'0'));
  if (code == U'.') return KeyId::Point;
  return std::nullopt;
}

// What a screen reader says for the display: its text, or a word for what a sighted user
// sees instead.
QString SpokenDisplay(const Display& display) {
  if (!display.visible) return QStringLiteral("display off");
  if (display.text.empty()) return QStringLiteral("blank");
  QString text = DisplayToolTip(QString::fromStdString(display.text));
  // A speech synthesiser reads "12." as a number, as if the point were not there.
  if (text.endsWith('.')) text.replace(text.size() - 1, 1, QStringLiteral(" point"));
  return text;
}

}  // namespace

QString DisplayToolTip(const QString& text) {
  if (text.size() <= kToolTipLongest) return text;
  // Both ends matter: the start gives the size of a number, the end what was typed last.
  const qsizetype half = (kToolTipLongest - 1) / 2;
  return text.left(half) + QChar(0x2026) + text.right(kToolTipLongest - 1 - half);
}

MainWindow::MainWindow(platform::Dialogs& dialogs, platform::ProgramEnd& programEnd)
    : dialogs_(dialogs),
      programEnd_(programEnd),
      form_(std::make_unique<platform::Form>(QSize(face::kClientWidth, face::kClientHeight),
                                             ToQString(face::kCaption), CalculatorIcon())) {
  form_->setObjectName("Main");
  form_->setAccessibleName(QStringLiteral("Quillix calculator"));  // the caption says only Form1
  controls_ = std::make_unique<MainControls>(*form_, face::FaceTable,
                                             [this](const MainRow& row) { OnClick(row); });
  ShowPressesOnPictures(*controls_);
  digital_ = &controls_->Label(face::kDigital);

  auto* copy = new QAction(QStringLiteral("Copy"), digital_);
  QObject::connect(copy, &QAction::triggered, digital_, [this] { CopyDisplay(); });
  digital_->addAction(copy);
  digital_->setContextMenuPolicy(Qt::ActionsContextMenu);

  announcer_ = new platform::Announcer(form_.get());

  form_->SetKeyHandler([this](char32_t code) { OnTyped(code); });
  form_->SetCopyHandler([this] { CopyDisplay(); });
  form_->SetCloseHandler([this] { programEnd_.EndProgram(); });
  RepaintDisplay();
}

void MainWindow::OnClick(const MainRow& row) {
  if (const std::optional<KeyId> key = row.Key()) return Press(*key);
  if (const std::optional<MainAction> action = row.OwnAction()) return Carry(*action);
}

void MainWindow::Carry(MainAction action) {
  switch (action) {
    case MainAction::Quit:
    case MainAction::Close:
      return AskToQuit();
    case MainAction::Font:
      return ChooseFont();
    case MainAction::Tips:
      return ShowNextTip();
    case MainAction::About:
      return ShowAbout();
    case MainAction::ExitPanel:
      return HideOverlays();
  }
}

void MainWindow::OnTyped(char32_t code) {
  if (const std::optional<KeyId> key = KeyForCharacter(code)) Press(*key);
}

void MainWindow::Press(KeyId key) {
  const KeyOutcome outcome = engine_.PressKey(key);
  RepaintDisplay();
  announcer_->Say(SpokenDisplay(engine_.display()));
  Report(outcome);
}

void MainWindow::Report(const KeyOutcome& outcome) {
  std::visit(
      [this](const auto& result) {
        using Result = std::decay_t<decltype(result)>;
        if constexpr (std::is_same_v<Result, MessageRequest>) {
          dialogs_.ShowMessage(form_.get(), QString::fromStdString(result.text));
        } else if constexpr (std::is_same_v<Result, ArithmeticFault>) {
          dialogs_.ShowMessage(form_.get(), ToQString(DescribeFault(result.kind)));
        }
      },
      outcome);
}

void MainWindow::RepaintDisplay() {
  const Display& display = engine_.display();
  const QString text = QString::fromStdString(display.text);
  digital_->SetText(text);
  digital_->SetTextColour(ToQColor(display.textColour));
  // The display may cut a long text; the tooltip holds all of it, or both ends of a huge one.
  digital_->setToolTip(DisplayToolTip(text));
  digital_->setVisible(display.visible);
}

void MainWindow::CopyDisplay() {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->setText(QString::fromStdString(engine_.display().text));
  }
}

void MainWindow::AskToQuit() { quillix::AskToQuit(dialogs_, programEnd_, form_.get()); }

void MainWindow::ChooseFont() {
  const std::optional<QColor> colour =
      dialogs_.ChooseColour(form_.get(), ToQColor(engine_.display().textColour));
  if (!colour) return;
  engine_.SetTextColour(ToRgb(*colour));
  RepaintDisplay();
}

void MainWindow::HideOverlays() {
  for (std::string_view name : {face::kAboutPanel, face::kTipPanel, face::kFirstTip,
                                face::kSecondTip, face::kThirdTip, face::kAboutText, face::kLogo}) {
    controls_->Hide(name);
  }
}

void MainWindow::ShowNextTip() {
  HideOverlays();
  controls_->Show(face::kTipPanel);
  if (tipIndex_ == 3) tipIndex_ = 0;
  switch (tipIndex_) {
    case 0:
      controls_->Show(face::kFirstTip);
      break;
    case 1:
      controls_->Show(face::kSecondTip);
      break;
    case 2:
      controls_->Show(face::kThirdTip);
      break;
    default:
      break;
  }
  ++tipIndex_;
}

void MainWindow::ShowAbout() {
  HideOverlays();
  controls_->Show(face::kAboutPanel);
  controls_->Show(face::kLogo);
  controls_->Show(face::kAboutText);
}

}  // namespace quillix
