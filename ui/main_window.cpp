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
#include "face_lookup.h"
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

// What a screen reader says for an empty display, and for one switched off.
const QString kSpokenBlank = QStringLiteral("blank");
const QString kSpokenOff = QStringLiteral("display off");

// What a screen reader says for the display: its text, or a word for what a sighted user
// sees instead.
QString SpokenDisplay(const Display& display) {
  if (!display.visible) return kSpokenOff;
  if (display.text.empty()) return kSpokenBlank;
  QString text = DisplayToolTip(QString::fromStdString(display.text));
  // A speech synthesiser reads "12." as a number, as if the point were not there.
  if (text.endsWith('.')) text.replace(text.size() - 1, 1, QStringLiteral(" point"));
  return text;
}

template <std::size_t N>
std::array<platform::Control*, N> ControlsAt(const MainControls& controls,
                                             const std::array<std::size_t, N>& indices) {
  std::array<platform::Control*, N> found{};
  for (std::size_t k = 0; k < N; ++k) found[k] = &controls.At(indices[k]);
  return found;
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
  controls_ = std::make_unique<MainControls>(*form_, face::FaceTable);
  ShowPressesOnPictures(*controls_);
  for (const MainRow& row : face::FaceTable) {
    QObject::connect(&controls_->Of(row), &platform::Control::clicked, form_.get(),
                     [this, &row] { OnClick(row); });
  }
  digital_ = &controls_->LabelAt(IndexNamed(face::FaceTable, face::kDigital));
  overlays_ = ControlsAt(*controls_, IndicesNamed(face::FaceTable, face::kOverlays));
  tipPanel_ = &controls_->At(IndexNamed(face::FaceTable, face::kTipPanel));
  tips_ = ControlsAt(*controls_, IndicesNamed(face::FaceTable, face::kTips));
  aboutPanel_ = &controls_->At(IndexNamed(face::FaceTable, face::kAboutPanel));
  logo_ = &controls_->At(IndexNamed(face::FaceTable, face::kLogo));
  aboutText_ = &controls_->At(IndexNamed(face::FaceTable, face::kAboutText));
  digital_->SetStandIns(kSpokenBlank, kSpokenOff);  // reviewed as it is announced
  OfferExits(false);

  auto* copy = new QAction(QStringLiteral("Copy"), digital_);
  QObject::connect(copy, &QAction::triggered, digital_, [this] { CopyDisplay(); });
  digital_->addAction(copy);
  digital_->setContextMenuPolicy(Qt::ActionsContextMenu);

  announcer_ = new platform::Announcer(form_.get());

  QObject::connect(form_.get(), &platform::Form::characterTyped, form_.get(),
                   [this](char32_t code) { OnTyped(code); });
  QObject::connect(form_.get(), &platform::Form::copyRequested, form_.get(),
                   [this] { CopyDisplay(); });
  QObject::connect(form_.get(), &platform::Form::closeRequested, form_.get(),
                   [this] { programEnd_.EndProgram(); });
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

void MainWindow::OfferExits(bool offered) {
  for (const MainRow& row : controls_->table()) {
    if (row.OwnAction() == MainAction::ExitPanel) controls_->Of(row).SetOffered(offered);
  }
}

void MainWindow::HideOverlays() {
  OfferExits(false);
  for (platform::Control* overlay : overlays_) overlay->hide();
}

void MainWindow::ShowNextTip() {
  HideOverlays();
  tipPanel_->show();
  OfferExits(true);
  if (tipIndex_ >= std::ssize(tips_)) tipIndex_ = 0;
  tips_[static_cast<std::size_t>(tipIndex_)]->show();
  ++tipIndex_;
}

void MainWindow::ShowAbout() {
  HideOverlays();
  aboutPanel_->show();
  OfferExits(true);
  logo_->show();
  aboutText_->show();
}

}  // namespace quillix
