// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// Writes the bare program's 600 x 400 JPEG: a colourful swirl, so that it
// costs about as much to decode as a painted face does.
#include <QCoreApplication>
#include <QImage>
#include <cmath>
#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_picture OUT.jpg\n");
    return 2;
  }
  QImage image(600, 400, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const double dx = x - 300.0, dy = y - 210.0;
      const double swirl = std::atan2(dy, dx) * 3 + std::hypot(dx, dy) / 18;
      const int red = 200 + static_cast<int>(55 * std::sin(swirl));
      const int green = 90 + static_cast<int>(60 * std::sin(swirl * 1.7 + x / 40.0));
      const int blue = 120 + static_cast<int>(80 * std::cos(swirl * 0.6 + y / 25.0));
      image.setPixel(x, y, qRgb(red, green, blue));
    }
  }
  return image.save(QString::fromLocal8Bit(argv[1]), "JPG", 90) ? 0 : 1;
}
