// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// Turns the images of the calculator's window icon into constant pixels for the build of ui/
// (why: docs/startup.md, "The window icon, compiled in as pixels"):
//   quillix_icon_pixels <output.cpp> <image file>...
// Each file is read as Qt reads it (an icon file by its first image). QImage needs no display.
#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <cstdio>
#include <vector>

#include "pixel_source.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: quillix_icon_pixels <output.cpp> <image file>...\n");
    return 2;
  }
  std::vector<QImage> images;
  QStringList origin;
  for (int i = 2; i < argc; ++i) {
    const QString path = QFile::decodeName(argv[i]);
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
      std::fprintf(stderr, "quillix_icon_pixels: cannot read %s: %s\n", argv[i],
                   qPrintable(reader.errorString()));
      return 1;
    }
    images.push_back(image);
    origin << path.section('/', -1);
  }
  // Written whole or not at all, so that a failed run leaves no half source for make to take
  // as up to date.
  QSaveFile out(QFile::decodeName(argv[1]));
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(quillix::icon_pixels::PixelSource(images, origin)) < 0 || !out.commit()) {
    std::fprintf(stderr, "quillix_icon_pixels: cannot write %s: %s\n", argv[1],
                 qPrintable(out.errorString()));
    return 1;
  }
  return 0;
}
