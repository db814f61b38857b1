// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "main_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <type_traits>
#include <variant>

#include "accessibility.h"
#include "announcer.h"
#include "assets.h"
#include "face_lookup.h"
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

// Copy acts only on a number the user can see.
bool HasSomethingToCopy(const Display& display) { return display.visible && !display.text.empty(); }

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
      face_(QSize(face::kClientWidth, face::kClientHeight),
            {face::kCaption, "Main", "Quillix calculator"}, CalculatorIcon(), face::FaceTable,
            face::kReadingAreas) {
  // A click on a key presses it; a click on a control of the window's own runs its action.
  for (const MainRow& row : face::FaceTable) {
    platform::Control* control = &face_.controls->Of(row);
    if (const std::optional<KeyId> key = row.Key()) {
      QObject::connect(control, &platform::Control::clicked, face_.form.get(),
                       [this, key = *key] { Press(key); });
    } else if (const std::optional<MainAction> action = row.OwnAction()) {
      QObject::connect(control, &platform::Control::clicked, face_.form.get(),
                       [this, action = *action] { RunAction(action); });
    }
  }
  digital_ = &face_.controls->LabelAt(IndexNamed(face::FaceTable, face::kDigital));
  overlays_ = ControlsAt(*face_.controls, IndicesNamed(face::FaceTable, face::kOverlays));
  tipPanel_ = &face_.controls->At(IndexNamed(face::FaceTable, face::kTipPanel));
  tips_ = ControlsAt(*face_.controls, IndicesNamed(face::FaceTable, face::kTips));
  aboutPanel_ = &face_.controls->At(IndexNamed(face::FaceTable, face::kAboutPanel));
  logo_ = &face_.controls->At(IndexNamed(face::FaceTable, face::kLogo));
  aboutText_ = &face_.controls->At(IndexNamed(face::FaceTable, face::kAboutText));
  platform::SetStandIns(*digital_, kSpokenBlank, kSpokenOff);  // reviewed as it is announced
  OfferExits(false);

  // The display's menu is made when asked for, its Copy greyed out while there is nothing
  // to copy.
  digital_->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(digital_, &QWidget::customContextMenuRequested, digital_,
                   [this](const QPoint& at) { ShowDisplayMenu(at); });

  announcer_ = new platform::Announcer(face_.form.get());

  QObject::connect(face_.form.get(), &platform::Form::characterTyped, face_.form.get(),
                   [this](char32_t code) { OnTyped(code); });
  QObject::connect(face_.form.get(), &platform::Form::copyRequested, face_.form.get(),
                   [this] { CopyDisplay(); });
  QObject::connect(face_.form.get(), &platform::Form::closeRequested, face_.form.get(),
                   [this] { programEnd_.EndProgram(); });
  RepaintDisplay();
}

void MainWindow::RunAction(MainAction action) {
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
          dialogs_.ShowMessage(face_.form.get(), QString::fromStdString(result.text));
        } else if constexpr (std::is_same_v<Result, ArithmeticFault>) {
          dialogs_.ShowMessage(face_.form.get(), ToQString(DescribeFault(result.kind)));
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
  digital_->SetDark(!display.visible);
}

void MainWindow::ShowDisplayMenu(const QPoint& at) {
  QMenu menu(digital_);
  QAction* copy = menu.addAction(QStringLiteral("Copy"), [this] { CopyDisplay(); });
  copy->setEnabled(HasSomethingToCopy(engine_.display()));
  menu.exec(digital_->mapToGlobal(at));
}

void MainWindow::CopyDisplay() {
  // Copying nothing would throw away what the user copied elsewhere, and a display switched off
  // must not hand out digits the user cannot see.
  const Display& display = engine_.display();
  if (!HasSomethingToCopy(display)) return;
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->setText(QString::fromStdString(display.text));
  }
}

void MainWindow::AskToQuit() { quillix::AskToQuit(dialogs_, programEnd_, face_.form.get()); }

void MainWindow::ChooseFont() {
  const std::optional<QColor> colour =
      dialogs_.ChooseColour(face_.form.get(), ToQColor(engine_.display().textColour));
  if (!colour) return;
  engine_.SetTextColour(ToRgb(*colour));
  RepaintDisplay();
}

void MainWindow::OfferExits(bool offered) {
  for (const MainRow& row : face_.controls->table()) {
    if (row.OwnAction() == MainAction::ExitPanel) {
      platform::Control& exit = face_.controls->Of(row);
      platform::SetOffered(exit, offered);
      exit.setToolTip(offered ? ToQString(row.toolTip) : QString());
    }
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
  if (nextTip_ >= std::ssize(tips_)) nextTip_ = 0;
  tips_[static_cast<std::size_t>(nextTip_)]->show();
  ++nextTip_;
}

void MainWindow::ShowAbout() {
  HideOverlays();
  aboutPanel_->show();
  OfferExits(true);
  logo_->show();
  aboutText_->show();
}

}  // namespace quillix
