// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "window_icon.h"

#include <QImage>
#include <QPixmap>

namespace quillix::platform {

QIcon IconFromPixels(std::span<const IconPixels> images) {
  QIcon icon;
  for (const IconPixels& image : images) {
    // The image reads the words in place; Format_ARGB32 is what the X11 platform sends, and
    // NoFormatConversion keeps the pixmap from premultiplying them only to be undone there.
    const QImage pixels(reinterpret_cast<const uchar*>(image.argb), image.width, image.height,
                        image.width * 4, QImage::Format_ARGB32);
    icon.addPixmap(QPixmap::fromImage(pixels, Qt::NoFormatConversion));
  }
  return icon;
}

}  // namespace quillix::platform
