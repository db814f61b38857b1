// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The windows on a desktop: where they open, a right-to-left desktop, double clicks that
// span two windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "calculator_on_screen.h"
#include "face_table.h"
#include "form.h"
#include "program.h"
#include "window_test_support.h"

void PrintTo(const QPoint& point, std::ostream* out) { *out << point.x() << ',' << point.y(); }

namespace quillix {
namespace {

struct PlacementCase {
  const char* name;
  QSize clientArea;
  QPoint frameTopLeft;
};

// On the offscreen platform's 800 x 800 screen, all of it available.
const PlacementCase kPlacementCases[] = {
    {"FittingIsCentred", {400, 200}, {200, 300}},
    {"TallerThanTheScreen", {300, 900}, {250, 0}},
    {"WiderThanTheScreen", {1000, 300}, {0, 250}},
    {"BiggerThanTheScreen", {900, 900}, {0, 0}},
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, FrameStaysInsideTheAvailableArea) {
  ASSERT_EQ(QRect(0, 0, 800, 800), QGuiApplication::primaryScreen()->availableGeometry());
  platform::Form form(GetParam().clientArea, "Form1", QIcon());
  form.ShowWithoutBlocking();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(GetParam().frameTopLeft, form.frameGeometry().topLeft());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlacementTest, ::testing::ValuesIn(kPlacementCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FreeAreaCase {
  const char* name;
  QRect available;  // of a 1280 x 1024 screen, unless the case says otherwise
  QSize frame;
  QPoint frameTopLeft;
};

// Where the free area of the screen does not start at its corner: a panel takes the left or
// the top, or the screen stands right of another.
const FreeAreaCase kFreeAreaCases[] = {
    {"PanelsLeftAndTop", {100, 40, 1180, 984}, {606, 432}, {387, 316}},
    {"PanelOnTheLeft", {100, 0, 1180, 1024}, {600, 400}, {390, 312}},
    {"PanelAtTheTop", {0, 40, 1280, 984}, {600, 400}, {340, 332}},
    {"ScreenRightOfAnother", {1280, 0, 1280, 1024}, {600, 400}, {1620, 312}},
    {"TallerThanTheFreeArea", {100, 40, 1180, 984}, {600, 1000}, {390, 40}},
    {"BiggerThanTheFreeArea", {100, 40, 1180, 984}, {1200, 1000}, {100, 40}},
};

void PrintTo(const FreeAreaCase& c, std::ostream* out) { *out << c.name; }

class FreeAreaTest : public ::testing::TestWithParam<FreeAreaCase> {};

TEST_P(FreeAreaTest, FrameIsCentredInTheFreeArea) {
  EXPECT_EQ(GetParam().frameTopLeft,
            platform::FrameTopLeft(GetParam().available, GetParam().frame));
}

INSTANTIATE_TEST_SUITE_P(Screens, FreeAreaTest, ::testing::ValuesIn(kFreeAreaCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The columns of a widget's own rendering that hold anything but its background.
std::pair<int, int> InkColumns(QWidget& widget) {
  const QImage image = widget.grab().toImage();
  const QRgb background = image.pixel(0, 0);
  int first = image.width();
  int last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

// Qt's -reverse argument sets this direction for the whole application; set before the
// calculator is made, as it is there.
struct RightToLeftDesktop {
  RightToLeftDesktop() { QApplication::setLayoutDirection(Qt::RightToLeft); }
  ~RightToLeftDesktop() { QApplication::setLayoutDirection(Qt::LeftToRight); }
};
class RightToLeftDesktopTest : private RightToLeftDesktop, public testing::CalculatorOnScreen<> {};

TEST_F(RightToLeftDesktopTest, NumberStaysAtTheRightOfTheDisplay) {
  Type("12");
  platform::LabelControl& digital = main_.digital();
  ASSERT_EQ(177, digital.width());
  const auto [first, last] = InkColumns(digital);
  EXPECT_GT(first, 120);
  EXPECT_GE(last, 165);
}

// A negative number and a tip: every text of the face, drawn as on a left-to-right desktop.
QImage FaceShowingMinusTwoAndATip(Qt::LayoutDirection direction) {
  QApplication::setLayoutDirection(direction);
  testing::ScriptedDialogs dialogs;
  testing::RecordingProgramEnd end;
  MainWindow main(dialogs, end);
  main.Show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&main.form()));
  for (KeyId key : {KeyId::Digit3, KeyId::Subtract, KeyId::Digit5, KeyId::Equals}) {
    testing::ClickAt(main.form(), testing::PointOn(key));
  }
  testing::ClickAt(main.form(), testing::PointOn(MainAction::Tips));
  EXPECT_EQ(QString("-2"), main.digital().text());
  const QImage face = main.form().grab().toImage();
  QApplication::setLayoutDirection(Qt::LeftToRight);
  return face;
}

TEST(RightToLeftDesktop, FaceLooksAsOnALeftToRightDesktop) {
  const QImage leftToRight = FaceShowingMinusTwoAndATip(Qt::LeftToRight);
  const QImage rightToLeft = FaceShowingMinusTwoAndATip(Qt::RightToLeft);
  ASSERT_EQ(leftToRight.size(), rightToLeft.size());
  int differing = 0;
  for (int y = 0; y < leftToRight.height(); ++y) {
    for (int x = 0; x < leftToRight.width(); ++x) {
      differing += leftToRight.pixel(x, y) != rightToLeft.pixel(x, y);
    }
  }
  EXPECT_EQ(0, differing);
}

// Qt sends the second press of a quick pair as a double click to whatever is under the
// pointer, here to the calculator window that the first click opened over the splash.
TEST(DoubleClickOnStart, LeavesTheCalculatorDisplayEmpty) {
  testing::ScriptedDialogs dialogs;
  testing::RecordingProgramEnd end;
  Program program(dialogs, end);
  program.ShowSplash();
  QWidget& splash = program.splash().form();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
  const QPoint onStart(210, 360);
  const QPoint global = splash.mapToGlobal(onStart);
  const auto send = [&global](QWidget& window, QEvent::Type type, int time) {
    const bool press = type == QEvent::MouseButtonPress;
    qt_handleMouseEvent(window.windowHandle(), window.mapFromGlobal(global), global,
                        press ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, type, {}, time);
  };
  const int t = QTest::lastMouseTimestamp + 1000;
  send(splash, QEvent::MouseButtonPress, t);
  send(splash, QEvent::MouseButtonRelease, t + 20);
  ASSERT_NE(nullptr, program.main());
  QWidget& main = program.main()->form();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  ASSERT_EQ(&program.main()->controls().Of(RowFor(face::FaceTable, KeyId::Digit0)),
            main.childAt(main.mapFromGlobal(global)));
  send(main, QEvent::MouseButtonPress, t + 120);
  send(main, QEvent::MouseButtonRelease, t + 140);
  QTest::lastMouseTimestamp = t + 1000;
  EXPECT_EQ(QString(), program.main()->digital().text());
  EXPECT_TRUE(main.isVisible());
}

}  // namespace
}  // namespace quillix
