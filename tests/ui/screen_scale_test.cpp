// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The windows on screens of other densities. These tests run once for each device pixel
// ratio the build registers them with (QT_SCALE_FACTOR), and are left out of the plain run.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "calculator_on_screen.h"
#include "face_lookup.h"
#include "face_table.h"

namespace quillix {
namespace {

// Shown where the platform puts it, not centred: the pointers are checked at the controls.
class AtScreenScale : public testing::CalculatorOnScreen<> {
 protected:
  void SetUp() override {
    main_.form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_.form()));
    ratio_ = main_.form().devicePixelRatioF();
    ASSERT_GT(ratio_, 1.0) << "run with QT_SCALE_FACTOR above 1";
  }

  qreal ratio_ = 1.0;
};

// The face at any ratio above 1 is the dense picture scaled smoothly to the screen: the
// plain picture scaled up smears captions such as x^y, and a dense one sampled without
// smoothing breaks thin lines.
TEST_F(AtScreenScale, FaceIsTheDensePictureScaledSmoothly) {
  const QImage shown = main_.form().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage dense(":/assets/MainFace@2x.jpg");
  ASSERT_FALSE(dense.isNull());
  const QImage expected = dense
                              .scaled(qRound(600 * ratio_), qRound(400 * ratio_),
                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
  // The button labels (200..380 x 94..111) paint themselves; everything else is the face.
  const QRect labels(qFloor(200 * ratio_), qFloor(94 * ratio_), qCeil(181 * ratio_),
                     qCeil(18 * ratio_));
  long long total = 0;
  int compared = 0;
  int far = 0;
  for (int y = 0; y < shown.height() && y < expected.height(); ++y) {
    for (int x = 0; x < shown.width() && x < expected.width(); ++x) {
      if (labels.contains(x, y)) continue;
      const QRgb a = shown.pixel(x, y);
      const QRgb b = expected.pixel(x, y);
      const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b));
      total += d;
      ++compared;
      far += d > 24 ? 1 : 0;
    }
  }
  ASSERT_GT(compared, 0);
  const double mean = static_cast<double>(total) / compared / 3.0;
  EXPECT_LT(mean, 1.0) << "mean difference per channel";
  EXPECT_LT(far * 1000, compared) << far << " of " << compared << " pixels differ by more than 24";
}

// From 1.5 up the pointers are painted at 64 pixels, with the active point on the same spot
// of the hand; below, the 32-pixel painting.
TEST_F(AtScreenScale, PointersKeepTheirSizeAndActivePoint) {
  const int side = ratio_ >= 1.5 ? 64 : 32;
  // ON and Quit: the hand.
  for (const std::size_t index :
       {IndexNamed(face::FaceTable, "Label30"), IndexNamed(face::FaceTable, "Label37")}) {
    QWidget& label = main_.controls().At(index);
    SCOPED_TRACE(label.objectName().toStdString());
    QTest::mouseMove(main_.form().windowHandle(), label.geometry().center());
    ASSERT_EQ(Qt::BitmapCursor, label.cursor().shape());
    const QPixmap pointer = label.cursor().pixmap();
    EXPECT_EQ(QSize(side, side), pointer.size());
    // The active point is the hand's finger tip, at the top of the picture, a third of the
    // way across.
    const QPoint active =
        label.cursor().hotSpot() *
        (QGuiApplication::platformName() == "xcb" ? 1.0 : pointer.devicePixelRatio());
    EXPECT_NEAR(13.0 * side / 32, active.x(), 2.0 * side / 32);
    EXPECT_NEAR(1.0 * side / 32, active.y(), 1.0 * side / 32);
    const QImage image = pointer.toImage();
    EXPECT_GT(qAlpha(image.pixel(active + QPoint(0, 1))), 127) << "active point off the hand";
    QTest::mouseMove(main_.form().windowHandle(), {500, 300});
  }
}

}  // namespace
}  // namespace quillix
