// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// What a held key shows: the painted key darkens in its own outline, and nothing else on the
// window changes. Compared on the pixels the window has put on the screen, before the press and
// while the button is held, before the release.
#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <string>
#include <vector>

#include "main_window.h"
#include "splash_window.h"
#include "window_test_support.h"

namespace quillix {
namespace {

enum class Body { None, Oval, Box };

struct PressCase {
  std::string name;
  bool splash;
  std::vector<QPoint> setupClicks;
  QPoint held;
  Body body;
  QRectF outline;  // the painted key, in client pixels
  QRect cut = {};  // the picture the key is painted on, where it cuts the key off
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

const PressCase kPressCases[] = {
    {"SinOval", false, {}, {239, 126}, Body::Oval, {216, 118, 47, 17}},
    {"TipsOval", false, {}, {40, 259}, Body::Oval, {28, 252, 49, 15}},
    {"SevenKey", false, {}, {220, 230}, Body::Box, {200, 216, 41, 29}},
    {"SixKey", false, {}, {316, 260}, Body::Box, {296, 261, 41, 29}},
    {"CallXButtonLabel", false, {}, {280, 100}, Body::Box, {272, 96, 34, 13}},
    {"ExitWithoutPanel", false, {}, {540, 340}, Body::None, {}},
    {"ExitRightPartWithoutPanel", false, {}, {570, 300}, Body::None, {}},
    {"GreyBodyBetweenKeys", false, {}, {244, 230}, Body::None, {}},
    {"ExitOnAboutPanel",
     false,
     {{55, 286}},
     {520, 340},
     Body::Oval,
     {514, 302, 144, 84},
     {400, 8, 185, 379}},
    {"ExitOnTipPanel",
     false,
     {{52, 259}},
     {570, 320},
     Body::Oval,
     {514, 302, 144, 84},
     {400, 8, 185, 379}},
    {"SplashStart", true, {}, {225, 370}, Body::Box, {161.5, 346.5, 127, 45.5}},
    {"SplashQuit", true, {}, {420, 390}, Body::Box, {305.5, 346.5, 127, 45.5}},
};

// Whether a client pixel lies in the outline, allowing one pixel of antialiased edge.
bool Inside(const PressCase& c, int x, int y) {
  const QRectF grown = c.outline.adjusted(-1, -1, 1, 1);
  if (!grown.contains(x + 0.5, y + 0.5)) return false;
  if (!c.cut.isEmpty() && !c.cut.contains(x, y)) return false;
  if (c.body != Body::Oval) return true;
  const double dx = (x + 0.5 - grown.center().x()) / (grown.width() / 2);
  const double dy = (y + 0.5 - grown.center().y()) / (grown.height() / 2);
  return dx * dx + dy * dy <= 1.0;
}

bool Differs(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
             std::abs(qBlue(a) - qBlue(b)) >
         6;
}

// The window's pixels as last drawn to the screen (the offscreen platform's backing store), not
// painted afresh: a pressed look that is never drawn to the screen does not show here.
QImage OnScreen(QWidget& form) {
  return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

class PressedLook : public ::testing::TestWithParam<PressCase> {
 protected:
  testing::ScriptedDialogs dialogs_;
  testing::RecordingProgramEnd end_;
};

TEST_P(PressedLook, DarkensOnlyThePaintedKey) {
  const PressCase& c = GetParam();
  MainWindow main(dialogs_, end_);
  SplashWindow splash(dialogs_, end_);
  QWidget& form = c.splash ? static_cast<QWidget&>(splash.form()) : main.form();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  for (QPoint p : c.setupClicks) testing::ClickAt(form, p);

  const QImage before = OnScreen(form);
  QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, c.held);
  // What the window shows while the button is still down: the darkened key once it is drawn,
  // or for a press on no key, the window as it was.
  QImage held;
  if (c.body == Body::None) {
    QTest::qWait(100);
    held = OnScreen(form);
  } else {
    // A time-out is no failure of its own: the comparisons below say what was drawn.
    static_cast<void>(QTest::qWaitFor([&] { return (held = OnScreen(form)) != before; }, 2000));
  }
  QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, {2, 2});  // off the key: no click
  ASSERT_EQ(before.size(), held.size());

  int changed = 0;
  int outside = 0;
  int inBody = 0;
  std::string where;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      const bool inside = c.body != Body::None && Inside(c, x, y);
      inBody += inside ? 1 : 0;
      if (!Differs(before.pixel(x, y), held.pixel(x, y))) continue;
      ++changed;
      if (!inside && ++outside <= 5)
        where += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  }
  EXPECT_EQ(0, outside) << "changed outside the key, for example at" << where;
  if (c.body == Body::None) {
    EXPECT_EQ(0, changed);
  } else {
    // Most of the key darkens: all of it but the odd pixel the shade cannot change.
    EXPECT_GE(changed * 10, inBody * 8) << changed << " of " << inBody << " pixels changed";
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, PressedLook, ::testing::ValuesIn(kPressCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quillix
