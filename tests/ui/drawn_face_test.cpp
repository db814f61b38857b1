// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// What the calculator window draws, read back from its pixels: a held key looks pressed, a
// key the pointer slid off does not, a panel shows its picture, and a cancelled colour chooser
// leaves the numbers' colour alone. Points and boxes are read off the picture, not taken from the
// face table.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QImage>
#include <QTest>
#include <utility>

#include "calculator_on_screen.h"

namespace quillix {
namespace {

const QPoint kSeven(220, 232);
const QRect kSevenBody(206, 222, 28, 22);  // inside the painted 7, clear of its bevel
const QPoint kFour(220, 280);
const QRect kDisplay(200, 56, 177, 33);

QImage Grab(QWidget& form, QRect area) { return form.grab(area).toImage(); }

// How many pixels of `after` are darker than the same pixel of `before`.
int Darkened(const QImage& before, const QImage& after) {
  int darker = 0;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      darker += qGray(after.pixel(x, y)) + 8 < qGray(before.pixel(x, y)) ? 1 : 0;
    }
  }
  return darker;
}

// How many pixels lie within 40 of `colour` in every channel: the ink of that colour.
int PixelsNear(const QImage& image, QRgb colour) {
  int near = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      near += std::abs(qRed(c) - qRed(colour)) <= 40 &&
                      std::abs(qGreen(c) - qGreen(colour)) <= 40 &&
                      std::abs(qBlue(c) - qBlue(colour)) <= 40
                  ? 1
                  : 0;
    }
  }
  return near;
}

class DrawnFace : public testing::CalculatorOnScreen<> {
 protected:
  QWindow* window() { return main_.form().windowHandle(); }
};

TEST_F(DrawnFace, HeldKeyDarkensAndComesBackOnRelease) {
  const QImage before = Grab(main_.form(), kSevenBody);
  QTest::mousePress(window(), Qt::LeftButton, {}, kSeven);
  const QImage held = Grab(main_.form(), kSevenBody);
  EXPECT_GE(Darkened(before, held), kSevenBody.width() * kSevenBody.height() / 2)
      << "the held 7 does not look pressed";
  QTest::mouseRelease(window(), Qt::LeftButton, {}, kSeven);
  EXPECT_EQ(before, Grab(main_.form(), kSevenBody));
}

TEST_F(DrawnFace, KeyThePointerSlidOffLooksUnpressedAndDoesNotAct) {
  const QImage before = Grab(main_.form(), kSevenBody);
  QTest::mousePress(window(), Qt::LeftButton, {}, kSeven);
  QTest::mouseMove(window(), kFour);
  EXPECT_EQ(before, Grab(main_.form(), kSevenBody)) << "the 7 still looks held";
  QTest::mouseMove(window(), kSeven);
  EXPECT_GT(Darkened(before, Grab(main_.form(), kSevenBody)), 0) << "back over the 7: held";
  QTest::mouseMove(window(), kFour);
  QTest::mouseRelease(window(), Qt::LeftButton, {}, kFour);
  EXPECT_EQ(before, Grab(main_.form(), kSevenBody));
  EXPECT_EQ(QString(""), main_.digital().text());
}

// The real colour chooser: a colour chosen with OK recolours the numbers; one picked and
// then cancelled leaves them as they were.
// A panel shows its own picture over the face: the top of the panel, above its texts, is the
// committed picture pixel for pixel. A picture left out of the program's resources would let
// the face show through instead.
TEST_F(DrawnFace, PanelsShowTheirPictures) {
  const QRect panelTop(400, 8, 185, 40);
  for (const auto& [opens, file] : {std::pair{MainAction::Tips, "TipPanel.jpg"},
                                    std::pair{MainAction::About, "AboutPanel.jpg"}}) {
    SCOPED_TRACE(file);
    Click(opens);
    const QImage shown = Grab(main_.form(), panelTop).convertToFormat(QImage::Format_RGB32);
    const QImage painted = QImage(QStringLiteral(QUILLIX_ASSET_DIR "/") + file)
                               .copy(0, 0, panelTop.width(), panelTop.height())
                               .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(painted.size(), shown.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != painted.pixel(x, y);
    }
    EXPECT_EQ(0, differing);
    Click(MainAction::ExitPanel);
  }
}

TEST(RealColourChooser, CancelKeepsTheColourOfTheNumbers) {
  platform::QtDialogs dialogs;
  testing::RecordingProgramEnd end;
  MainWindow main(dialogs, end);
  main.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.form()));
  QTest::keyClicks(&main.form(), "888");
  const QPoint font(55, 208);
  // Sets `pick` in the chooser and closes it with OK or Cancel.
  QColor pick(0, 160, 0);
  bool ok = true;
  int answered = 0;
  testing::DialogWaiter waiter([&](QDialog& dialog, std::chrono::milliseconds) {
    auto* chooser = qobject_cast<QColorDialog*>(&dialog);
    ASSERT_NE(nullptr, chooser) << "a dialog other than the colour chooser";
    chooser->setCurrentColor(pick);
    ++answered;
    ok ? chooser->accept() : chooser->reject();
  });
  testing::ClickAt(main.form(), font);
  ASSERT_EQ(1, answered) << "no colour chooser opened";
  const QImage green = Grab(main.form(), kDisplay);
  const int greenInk = PixelsNear(green, qRgb(0, 160, 0));
  EXPECT_GE(greenInk, 15) << "the numbers are not green";
  pick = QColor(200, 0, 200);
  ok = false;
  testing::ClickAt(main.form(), font);
  ASSERT_EQ(2, answered) << "no colour chooser opened";
  EXPECT_EQ(green, Grab(main.form(), kDisplay)) << "the numbers changed colour";
  QTest::keyClicks(&main.form(), "8");
  EXPECT_GE(PixelsNear(Grab(main.form(), kDisplay), qRgb(0, 160, 0)), greenInk + 5)
      << "a digit typed after the chooser closed has another colour";
}

}  // namespace
}  // namespace quillix
