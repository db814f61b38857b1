// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <string_view>

#include "main_window.h"
#include "window_test_support.h"

namespace quillix::testing {

// The calculator window on screen, shown and exposed, and what a user does to it: a click at
// a point, on the control of a key or an action, or on a control by name; typed characters; a
// screen reader's Press by spoken name; and what the display shows. `Dialogs` answers the
// window's questions: ScriptedDialogs, or platform::QtDialogs for the real boxes.
template <class Dialogs = ScriptedDialogs>
class CalculatorOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    main_.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_.form()));
  }

  platform::Form& form() const { return main_.form(); }
  // A click of the primary button at a point of the client area, through the window system.
  void ClickAt(QPoint point) { testing::ClickAt(main_.form(), point); }
  // A click on the control that presses the key or runs the action.
  template <class What>
  void Click(What what) {
    ClickAt(PointOn(what));
  }
  // A click on the control of that name in the face table (the display, a panel).
  void ClickNamed(std::string_view name) { ClickAt(PointOnNamed(name)); }
  void Type(const QString& text) { QTest::keyClicks(&main_.form(), text); }
  // Asks for the Press action of the button a screen reader names so, without waiting for the
  // click it queues.
  void PressSpoken(const QString& name) { PressBySpokenName(main_.form(), name); }
  QString Display() const { return main_.digital().text(); }

  Dialogs dialogs_;
  RecordingProgramEnd end_;
  MainWindow main_{dialogs_, end_};
};

}  // namespace quillix::testing
