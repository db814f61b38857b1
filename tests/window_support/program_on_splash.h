// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "main_window.h"
#include "program.h"
#include "splash_table.h"
#include "window_test_support.h"

namespace quillix::testing {

// The program as it starts, its splash window shown, with scripted dialogs and a recorded end.
class ProgramOnSplash : public ::testing::Test {
 protected:
  void SetUp() override {
    program_.ShowSplash();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash()));
  }
  QWidget& splash() { return program_.splash().form(); }
  // Opens the calculator as a click on Start does, and returns its window once shown.
  QWidget& StartCalculator() {
    ClickAt(splash(), PointOn(SplashAction::Start));
    QWidget& main = program_.main()->form();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    return main;
  }

  ScriptedDialogs dialogs_;
  RecordingProgramEnd end_;
  Program program_{dialogs_, end_};
};

}  // namespace quillix::testing
