// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "dialogs.h"
#include "face_controls.h"
#include "face_lookup.h"
#include "face_types.h"

class QDialog;
class QWidget;

// Driving the real windows from tests: scripted dialogs, a recorded program end, and clicks
// at the controls found by what they do.
namespace quillix::testing {

// Dialogs that answer from a script and record what they were asked; an unscripted question
// fails the running test.
class ScriptedDialogs final : public platform::Dialogs {
 public:
  bool AskYesNo(QWidget* owner, const QString& text) override;
  void ShowMessage(QWidget* owner, const QString& text) override;
  std::optional<QColor> ChooseColour(QWidget* owner, const QColor& initial) override;

  std::deque<bool> yesNoAnswers;
  std::deque<std::optional<QColor>> colourAnswers;
  std::vector<QString> questions;
  std::vector<QString> messages;
  int colourRequests = 0;
};

// Counts the requests to end the program; the windows stay, so a test can go on looking.
class RecordingProgramEnd final : public platform::ProgramEnd {
 public:
  void EndProgram() override { ++calls; }
  int calls = 0;
};

// Plays the user in front of the real modal dialogs: from the event loop, every 10 ms, it looks
// at the active modal dialog and, once that has shown on the screen, hands it to `answer`, on
// that look and on every later one while it stays open, with how long it has been open. A
// dialog still open after five seconds fails the running test and is cancelled, so that the
// test goes on. Construct it before the click that opens the dialog; it looks until it goes out
// of scope.
class DialogWaiter {
 public:
  using Answer = std::function<void(QDialog& dialog, std::chrono::milliseconds open)>;
  explicit DialogWaiter(Answer answer);
  DialogWaiter(const DialogWaiter&) = delete;
  DialogWaiter& operator=(const DialogWaiter&) = delete;

 private:
  void Look();

  Answer answer_;
  QTimer timer_;
  QPointer<QDialog> dialog_;  // the dialog being answered
  QElapsedTimer open_;
};

// A click of the primary button at a point of the window's client area, through the window
// system's path: Qt picks the control under the point.
void ClickAt(QWidget& form, QPoint point);

// A point where a click reaches `row` of `table` while the controls stand as at start; the
// program stops if there is none.
template <class Table, class Row>
QPoint PointOn(const Table& table, const Row& row) {
  const std::optional<ClientPoint> point = ClickPointAtStart(table, row);
  if (!point)
    qFatal("no point of %.*s takes clicks", static_cast<int>(row.name.size()), row.name.data());
  return {point->x, point->y};
}

// The calculator window's control that presses the key or runs the action, and the splash
// window's control of its action.
QPoint PointOn(KeyId key);
QPoint PointOn(MainAction action);
QPoint PointOn(SplashAction action);
// The calculator window's control of that name (the display, a panel).
QPoint PointOnNamed(std::string_view name);

// Asks for the Press action of the button of `window` that a screen reader names `name`, as
// the reader does, without waiting for the click it queues; a missing button fails the
// running test.
void PressBySpokenName(QWidget& window, const QString& name);

// Whether a click can reach the control now: it is shown and does not let clicks through.
bool TakesClicksNow(const platform::Control& control);

// The row whose control a click at the point goes to, as the table and the controls' current
// state say.
template <class WindowAction>
const ControlRow<WindowAction>* HitTestNow(const FaceControls<WindowAction>& controls, int x,
                                           int y) {
  return HitTest(controls.table(), x, y,
                 [&controls](std::size_t i) { return TakesClicksNow(controls.At(i)); });
}

// The text label built from `row`; the program stops if it is no label.
template <class WindowAction>
platform::LabelControl& LabelOf(const FaceControls<WindowAction>& controls,
                                const ControlRow<WindowAction>& row) {
  auto* label = qobject_cast<platform::LabelControl*>(&controls.Of(row));
  if (!label) qFatal("the control %s is no label", qPrintable(controls.Of(row).objectName()));
  return *label;
}

}  // namespace quillix::testing
