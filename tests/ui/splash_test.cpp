// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The program's start on the splash window and the way to the calculator or the end.
#include <gtest/gtest.h>

#include <QTest>
#include <type_traits>

#include "program.h"
#include "program_on_splash.h"
#include "splash_table.h"
#include "window_test_support.h"

namespace quillix {
namespace {

// The windows' controls call back into their window and the splash window into the program:
// none of them may be copied or moved away from the address the handlers hold.
static_assert(!std::is_copy_constructible_v<Program> && !std::is_move_constructible_v<Program>);
static_assert(!std::is_move_constructible_v<MainWindow> && !std::is_move_assignable_v<MainWindow>);
static_assert(!std::is_move_constructible_v<SplashWindow> &&
              !std::is_move_assignable_v<SplashWindow>);
static_assert(!std::is_move_constructible_v<MainControls>);

class SplashTest : public testing::ProgramOnSplash {
 protected:
  void ClickAt(QPoint point) { testing::ClickAt(splash(), point); }
};

TEST_F(SplashTest, OpensAsItsOwnWindowWithoutTheCalculator) {
  EXPECT_EQ(QSize(598, 400), splash().size());
  EXPECT_EQ(QString("Form1"), splash().windowTitle());
  EXPECT_TRUE(splash().windowIcon().isNull());
  EXPECT_EQ(nullptr, program_.main());
}

TEST_F(SplashTest, StartHidesTheSplashAndShowsTheCalculator) {
  ClickAt({170, 350});
  EXPECT_TRUE(splash().isHidden());
  ASSERT_NE(nullptr, program_.main());
  EXPECT_TRUE(program_.main()->form().isVisible());
  EXPECT_TRUE(dialogs_.questions.empty());
}

TEST_F(SplashTest, CalculatorIsCreatedOnce) {
  platform::Control& start =
      program_.splash().controls().Of(RowFor(splash::SplashTable, SplashAction::Start));
  start.Click();
  MainWindow* first = program_.main();
  start.Click();
  EXPECT_EQ(first, program_.main());
}

TEST_F(SplashTest, ClicksOffTheButtonsDoNothing) {
  for (QPoint point : {QPoint(300, 370), QPoint(300, 210), QPoint(300, 100), QPoint(597, 399)}) {
    ClickAt(point);
  }
  EXPECT_TRUE(splash().isVisible());
  EXPECT_EQ(nullptr, program_.main());
  EXPECT_TRUE(dialogs_.questions.empty());
}

TEST_F(SplashTest, QuitAnsweredNoKeepsTheSplashAndStartStillWorks) {
  dialogs_.yesNoAnswers = {false};
  ClickAt({420, 390});
  ASSERT_EQ(1u, dialogs_.questions.size());
  EXPECT_EQ(QString("Are you sure you want to quit"), dialogs_.questions.front());
  EXPECT_EQ(0, end_.calls);
  EXPECT_TRUE(splash().isVisible());
  ClickAt({170, 350});
  EXPECT_NE(nullptr, program_.main());
}

TEST_F(SplashTest, QuitAnsweredYesEndsBeforeTheCalculatorExists) {
  dialogs_.yesNoAnswers = {true};
  ClickAt({420, 390});
  EXPECT_EQ(1, end_.calls);
  EXPECT_EQ(nullptr, program_.main());
}

TEST_F(SplashTest, ClosingTheSplashEndsTheProgram) {
  splash().close();
  EXPECT_EQ(1, end_.calls);
}

}  // namespace
}  // namespace quillix
