// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The committed pictures are what the painter makes of the face tables today. A key moved in a
// table without repainting would still be drawn where it was, while its held look and its
// hotspot follow the table.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The largest difference of one colour channel between two pixels.
int ChannelDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

TEST(Repaint, CommittedPicturesAreWhatThePainterPaintsNow) {
  QTemporaryDir fresh;
  ASSERT_TRUE(fresh.isValid());
  QProcess painter;
  painter.setProcessChannelMode(QProcess::ForwardedChannels);
  painter.start(QUILLIX_PAINTER, {fresh.path()});
  ASSERT_TRUE(painter.waitForFinished(120000));
  ASSERT_EQ(0, painter.exitCode());

  const QDir committed(QUILLIX_ASSET_DIR);
  QStringList files = committed.entryList({"*.jpg", "*.ico"}, QDir::Files);
  for (const QString& icon : QDir(committed.filePath("icons")).entryList({"*.png"}, QDir::Files))
    files << "icons/" + icon;
  ASSERT_GE(files.size(), 21);

  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    const QImage before = QImage(committed.filePath(file)).convertToFormat(QImage::Format_ARGB32);
    const QImage after = QImage(fresh.filePath(file)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(before.isNull());
    ASSERT_FALSE(after.isNull()) << "the painter no longer paints it";
    ASSERT_EQ(before.size(), after.size());
    // Qt picks its blending code by processor, so a repaint elsewhere may differ by a unit in a
    // channel (a little more after JPEG); a moved or recoloured key differs by far more.
    int off = 0;
    std::string first;
    for (int y = 0; y < before.height(); ++y) {
      for (int x = 0; x < before.width(); ++x) {
        if (ChannelDistance(before.pixel(x, y), after.pixel(x, y)) <= 24) continue;
        if (off++ == 0) first = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
    }
    EXPECT_EQ(0, off) << "pixels differ, the first at " << first
                      << "; repaint: see docs/pictures.md";
  }
}

}  // namespace
