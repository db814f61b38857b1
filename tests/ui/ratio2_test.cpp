// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// At a device pixel ratio of 2 the faces are drawn from the pictures painted at twice the
// size: a grabbed region matches the @2x file pixel for pixel, not a blown-up 1x picture.
// This program runs with QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "main_window.h"
#include "program.h"
#include "window_test_support.h"

namespace quillix {
namespace {

// Share of the pixels of `drawn` within 2 of the same pixel of `file` in every channel.
double Matching(const QImage& drawn, const QImage& file) {
  if (drawn.size() != file.size()) return 0;
  int same = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QRgb a = drawn.pixel(x, y), b = file.pixel(x, y);
      same += std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
                      std::abs(qBlue(a) - qBlue(b)) <= 2
                  ? 1
                  : 0;
    }
  }
  return double(same) / (drawn.width() * drawn.height());
}

TEST(RatioTwo, CalculatorFaceIsTheDensePicture) {
  testing::ScriptedDialogs dialogs;
  testing::RecordingProgramEnd end;
  MainWindow main(dialogs, end);
  main.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.form()));
  ASSERT_EQ(2.0, main.form().devicePixelRatioF());
  // The key pad and the scientific bay, in window pixels.
  const QRect area(196, 114, 190, 272);
  const QImage drawn = main.form().grab(area).toImage();
  const QImage file = QImage(":/assets/MainFace@2x.jpg")
                          .copy(QRect(area.topLeft() * 2, area.size() * 2))
                          .convertToFormat(drawn.format());
  EXPECT_GE(Matching(drawn, file), 0.99);
}

TEST(RatioTwo, SplashFaceIsTheDensePicture) {
  testing::ScriptedDialogs dialogs;
  testing::RecordingProgramEnd end;
  Program program(dialogs, end);
  program.ShowSplash();
  QWidget& splash = program.splash().form();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
  const QRect area(150, 160, 300, 235);  // the figures and both buttons
  const QImage drawn = splash.grab(area).toImage();
  const QImage file = QImage(":/assets/SplashFace@2x.jpg")
                          .copy(QRect(area.topLeft() * 2, area.size() * 2))
                          .convertToFormat(drawn.format());
  EXPECT_GE(Matching(drawn, file), 0.99);
}

}  // namespace
}  // namespace quillix
