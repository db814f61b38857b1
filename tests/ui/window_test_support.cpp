/*
 * Scripted dialogs answer from their queues in order and record every request, failing the test
 * when a queue runs dry. ClickAt sends the click through the window handle, so Qt routes it the
 * way a window system would. PointOn relies on RowNamed and HitTestAtStart: it tries the centre of
 * the named row's rectangle, then scans that rectangle for a point the start-time hit test
 * actually gives to that control.
 */
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace quillix::testing {

bool ScriptedDialogs::AskYesNo(QWidget*, const QString& text) {
  questions.push_back(text);
  if (yesNoAnswers.empty()) {
    // An empty script fails the test but still answers no, so the code under test can carry on.
    ADD_FAILURE() << "unexpected question: " << text.toStdString();
    return false;
  }
  const bool answer = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return answer;
}

void ScriptedDialogs::ShowMessage(QWidget*, const QString& text) { messages.push_back(text); }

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

void ClickAt(QWidget& form, QPoint point) {
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, point);
}

const ControlRow& RowNamed(std::span<const ControlRow> table, std::string_view name) {
  for (const ControlRow& row : table) {
    if (row.name == name) return row;
  }
  // The failure is recorded and the first row is returned so the caller can go on; front() needs a
  // table that is not empty.
  ADD_FAILURE() << "no control " << name;
  return table.front();
}

QPoint PointOn(std::span<const ControlRow> table, std::string_view name) {
  const Rect rect = RowNamed(table, name).rect;
  const QPoint centre(rect.x + rect.w / 2, rect.y + rect.h / 2);
  // The centre can fall on another control that overlaps this one; then the scan below, top row
  // first and left to right, returns the first pixel that this control takes.
  if (const ControlRow* hit = HitTestAtStart(table, centre.x(), centre.y());
      hit && hit->name == name) {
    return centre;
  }
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    for (int x = rect.x; x < rect.x + rect.w; ++x) {
      if (const ControlRow* hit = HitTestAtStart(table, x, y); hit && hit->name == name) {
        return {x, y};
      }
    }
  }
  ADD_FAILURE() << name << " takes no click anywhere";
  return centre;
}

}  // namespace quillix::testing
