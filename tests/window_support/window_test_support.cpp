// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "face_table.h"
#include "splash_table.h"

namespace quillix::testing {

// Searches only the window's direct accessible children and presses the first button whose name
// matches, so a button nested deeper is not found.
void PressBySpokenName(QWidget& window, const QString& name) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window);
  for (int i = 0; face && i < face->childCount(); ++i) {
    QAccessibleInterface* child = face->child(i);
    if (child->role() == QAccessible::Button && child->text(QAccessible::Name) == name) {
      child->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      return;
    }
  }
  // Reached when no child matched, and at once when the window has no accessible interface, since
  // a null `face` ends the loop before it starts.
  ADD_FAILURE() << "no button " << name.toStdString();
}

// The question is recorded before the script is read, so an unexpected question still shows in
// `questions`. Answers are taken in order from the front, and an empty script answers No.
bool ScriptedDialogs::AskYesNo(QWidget*, const QString& text) {
  questions.push_back(text);
  if (yesNoAnswers.empty()) {
    ADD_FAILURE() << "unexpected question: " << text.toStdString();
    return false;
  }
  const bool answer = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return answer;
}

void ScriptedDialogs::ShowMessage(QWidget*, const QString& text) { messages.push_back(text); }

// A scripted answer may itself be `std::nullopt`, which plays a cancelled chooser; an empty script
// also gives `std::nullopt`, after failing the test.
std::optional<QColor> ScriptedDialogs::ChooseColour(QWidget*, const QColor&) {
  ++colourRequests;
  if (colourAnswers.empty()) {
    ADD_FAILURE() << "unexpected colour chooser";
    return std::nullopt;
  }
  const std::optional<QColor> answer = colourAnswers.front();
  colourAnswers.pop_front();
  return answer;
}

DialogWaiter::DialogWaiter(Answer answer) : answer_(std::move(answer)) {
  // The timer fires from the event loop, including the loop a modal dialog runs, so `Look` keeps
  // running while the test waits inside the click that opened it.
  QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
  timer_.start(10);
}

void DialogWaiter::Look() {
  constexpr std::chrono::seconds kPatience{5};
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!dialog || !dialog->isVisible()) {
    // Forgetting the dialog here means a dialog that opens again later restarts its five-second
    // clock.
    dialog_.clear();
    return;
  }
  // `open_` restarts only for a dialog not seen on the last look, and only once it is exposed, so
  // its time counts from when it showed.
  if (dialog != dialog_) {
    // Nobody answers a dialog before it shows.
    if (!dialog->windowHandle() || !dialog->windowHandle()->isExposed()) return;
    dialog_ = dialog;
    open_.start();
  }
  const std::chrono::milliseconds open(open_.elapsed());
  if (open > kPatience) {
    ADD_FAILURE() << "a dialog still waits for an answer after " << kPatience.count()
                  << " s: " << dialog->windowTitle().toStdString();
    // Rejecting ends the dialog's loop so the test can go on; the early return keeps `answer_`
    // from acting on a dialog that is closing.
    dialog->done(QDialog::Rejected);
    return;
  }
  answer_(*dialog, open);
}

void ClickAt(QWidget& form, QPoint point) {
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, point);
}

QPoint PointOn(KeyId key) { return PointOn(face::FaceTable, RowFor(face::FaceTable, key)); }

QPoint PointOn(MainAction action) {
  return PointOn(face::FaceTable, RowFor(face::FaceTable, action));
}

QPoint PointOn(SplashAction action) {
  return PointOn(splash::SplashTable, RowFor(splash::SplashTable, action));
}

QPoint PointOnNamed(std::string_view name) {
  return PointOn(face::FaceTable, RowNamed(face::FaceTable, name));
}

bool TakesClicksNow(const platform::Control& control) {
  return !control.isHidden() && !control.testAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace quillix::testing
