// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// What the display looks like from one key to the next: the text it shows, the colour and size
// of its digits, and whether it is dark. A random run of clicks, typed digits, colours and
// panels is followed by a small model of its own (a digit adds itself, an operator and CE empty
// the display, ON empties it and switches it, a chosen colour stays), and after every step the
// display drawn on the window is compared with what the model says.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QTest>
#include <random>
#include <string>

#include "main_window.h"
#include "test_seed.h"
#include "window_test_support.h"

namespace quillix {
namespace {

// How a number of digits only is shown: at which pixel size, and whether it is cut behind "…".
struct SizeStep {
  int digits;
  int pixelSize;
  bool cut;
};

// Every step by which a growing number of digits shrinks in the display, and where it starts
// to show only its end.
const SizeStep kSizeSteps[] = {
    {1, 11, false}, {28, 11, false}, {29, 10, false}, {31, 10, false},
    {32, 9, false}, {34, 9, false},  {35, 8, false},  {38, 8, false},
    {39, 7, false}, {44, 7, false},  {45, 7, true},   {200, 7, true},
};

// The size step a number of `digits` digits is shown at, from the table above: a length
// between two rows is shown as the shorter row says.
SizeStep StepFor(int digits) {
  SizeStep step = kSizeSteps[0];
  for (const SizeStep& row : kSizeSteps) {
    if (row.digits <= digits) step = row;
  }
  return step;
}

// Points of the calculator's face a user clicks.
const QPoint kDigitKeys[] = {{220, 365}, {220, 320}, {268, 320}, {316, 320}, {220, 275},
                             {268, 275}, {316, 275}, {220, 230}, {268, 230}, {316, 230}};
const QPoint kOperators[] = {{364, 320}, {364, 275}, {364, 230}, {288, 365}};  // + − x /
const QPoint kClearEntry[] = {{248, 102}, {52, 236}};  // the red CE and the control panel's
const QPoint kPanels[] = {{50, 260}, {52, 287}, {100, 20}, {570, 320}};  // Tips, About, swirl
const QPoint kOn(217, 102);
const QPoint kFont(52, 211);

const QColor kColours[] = {QColor(0, 0, 0), QColor(200, 0, 0), QColor(0, 130, 0), QColor(0, 0, 220),
                           QColor(150, 0, 150)};

// What the display should look like, worked out without the window.
struct Look {
  std::string text;  // what the display holds, shown or not
  bool dark = false;
  QColor colour = QColor(0, 0, 0);
};

// How far two colours are apart, the largest difference of a channel.
int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// Whether a pixel of small, smoothed digits is ink of `colour` laid over `ground`: part of the
// way from the ground towards the colour, and not off to one side of that line.
bool InkOf(QRgb pixel, QRgb ground, QColor colour) {
  const double toward[] = {double(colour.red() - qRed(ground)),
                           double(colour.green() - qGreen(ground)),
                           double(colour.blue() - qBlue(ground))};
  const double seen[] = {double(qRed(pixel) - qRed(ground)), double(qGreen(pixel) - qGreen(ground)),
                         double(qBlue(pixel) - qBlue(ground))};
  double along = 0, length = 0;
  for (int c = 0; c < 3; ++c) along += toward[c] * seen[c], length += toward[c] * toward[c];
  const double share = along / length;
  if (share < 0.4) return false;
  for (int c = 0; c < 3; ++c) {
    if (std::abs(seen[c] - share * toward[c]) > 30) return false;
  }
  return true;
}

class DisplayLook : public ::testing::Test {
 protected:
  void SetUp() override {
    main_.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_.form()));
    empty_ = DisplayPixels();
  }

  // The display's part of the window, as the window draws it.
  QImage DisplayPixels() {
    return main_.form()
        .grab(main_.digital().geometry())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  // Compares the display with the model; returns a description of the first difference, or "".
  std::string Compare(const Look& want) {
    const platform::LabelControl& digital = main_.digital();
    const QString text = QString::fromStdString(want.text);
    if (digital.dark() != want.dark) return want.dark ? "not dark" : "dark";
    // The ink: pixels that differ from the empty display, and the strongest of them.
    const QImage now = DisplayPixels();
    int ink = 0;
    QRgb strongest = 0, ground = 0;
    int strength = 0;
    for (int y = 0; y < now.height(); ++y) {
      for (int x = 0; x < now.width(); ++x) {
        const int d = Distance(now.pixel(x, y), empty_.pixel(x, y));
        if (d <= 24) continue;
        ++ink;
        if (d > strength) strength = d, strongest = now.pixel(x, y), ground = empty_.pixel(x, y);
      }
    }
    if (want.dark || want.text.empty()) {
      return ink == 0 ? "" : std::to_string(ink) + " pixels drawn on a display that shows nothing";
    }
    if (ink == 0) return "nothing drawn";
    if (!InkOf(strongest, ground, want.colour)) {
      return "digits drawn in " + QColor(strongest).name().toStdString() + ", not " +
             want.colour.name().toStdString();
    }
    const SizeStep step = StepFor(static_cast<int>(want.text.size()));
    const QString shown = digital.ShownText();
    const bool cut = shown.startsWith(QChar(0x2026));
    if (cut != step.cut) return cut ? "cut, not whole" : "whole, not cut";
    if (!cut && shown != text) return "shows " + shown.toStdString();
    if (cut && !text.endsWith(shown.mid(1))) return "shows " + shown.toStdString();
    const int size = QFontInfo(digital.DrawnFont()).pixelSize();
    if (size != step.pixelSize) {
      return "drawn at " + std::to_string(size) + " px, not " + std::to_string(step.pixelSize);
    }
    return "";
  }

  void Click(QPoint point) { testing::ClickAt(main_.form(), point); }

  testing::ScriptedDialogs dialogs_;
  testing::RecordingProgramEnd end_;
  MainWindow main_{dialogs_, end_};
  QImage empty_;
};

TEST_F(DisplayLook, GrowingNumberShrinksByItsSteps) {
  std::string digits;
  for (const SizeStep& row : kSizeSteps) {
    SCOPED_TRACE(std::to_string(row.digits) + " digits");
    QTest::keyClicks(&main_.form(), QString(row.digits - static_cast<int>(digits.size()), '8'));
    digits.resize(static_cast<std::size_t>(row.digits), '8');
    EXPECT_EQ("", Compare({digits}));
  }
}

TEST_F(DisplayLook, HeldFromKeyToKeyInARandomRun) {
  std::mt19937_64 random(TestSeed(20261214));
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  Look model;
  std::string steps;  // the run so far, to replay a failure by reading
  for (int step = 0; step < 400; ++step) {
    const int kind = pick(10);
    if (kind < 3) {  // a clicked digit
      const int digit = pick(10);
      Click(kDigitKeys[digit]);
      model.text += static_cast<char>('0' + digit);
      steps += std::to_string(digit);
    } else if (kind < 5) {  // a run of typed digits, up to past the length the display cuts
      const int count = 1 + pick(70);
      std::string typed;
      for (int i = 0; i < count; ++i) typed += static_cast<char>('0' + pick(10));
      QTest::keyClicks(&main_.form(), QString::fromStdString(typed));
      model.text += typed;
      steps += " typed " + std::to_string(count) + " ";
    } else if (kind == 5) {
      Click(kOperators[pick(4)]);
      model.text.clear();
      steps += " op ";
    } else if (kind == 6) {
      Click(kClearEntry[pick(2)]);
      model.text.clear();
      steps += " CE ";
    } else if (kind == 7) {
      Click(kOn);
      model.text.clear();
      model.dark = !model.dark;
      steps += " ON ";
    } else if (kind == 8) {  // a colour chosen, or the chooser cancelled
      const bool cancel = pick(3) == 0;
      const QColor colour = kColours[pick(5)];
      dialogs_.colourAnswers.push_back(cancel ? std::nullopt : std::optional<QColor>(colour));
      Click(kFont);
      if (!cancel) model.colour = colour;
      steps += cancel ? " Font cancelled " : " Font " + colour.name().toStdString() + " ";
    } else {  // a panel opened or closed
      Click(kPanels[pick(4)]);
      steps += " panel ";
    }
    const std::string difference = Compare(model);
    ASSERT_EQ("", difference) << "after step " << step << ": " << steps;
  }
}

}  // namespace
}  // namespace quillix
