// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "face_table.h"
#include "splash_table.h"

namespace quillix::testing {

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

}  // namespace quillix::testing
