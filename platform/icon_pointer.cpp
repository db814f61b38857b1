// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "icon_pointer.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include "picture.h"

namespace quillix::platform {

QCursor PointerFromIcon(const QString& path, qreal pixelRatio) {
  const QImage image(path);
  if (image.isNull()) return QCursor(Qt::ArrowCursor);
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(pixelRatio);
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QPoint active;
  bool found = false;
  for (int y = 0; y < argb.height() && !found; ++y) {
    for (int x = 0; x < argb.width() && !found; ++x) {
      found = qAlpha(argb.pixel(x, y)) > 127;
      if (found) active = QPoint(x, y);
    }
  }
  // QCursor takes the active point in logical pixels, but the X11 platform of Qt 6.4 hands it
  // to the server unscaled, against the picture's own pixels.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    active = QPoint(qRound(active.x() / pixelRatio), qRound(active.y() / pixelRatio));
  }
  return QCursor(pixmap, active.x(), active.y());
}

const QCursor& IconPointer::ForPixelRatio(qreal ratio) const {
  if (ratio >= 1.5) {
    if (!dense_) {
      const QString dense = DensePath(path_);
      dense_ = QFileInfo::exists(dense) ? PointerFromIcon(dense, 2.0) : QCursor(Qt::ArrowCursor);
    }
    if (dense_->shape() == Qt::BitmapCursor) return *dense_;
  }
  if (!plain_) plain_ = PointerFromIcon(path_);
  return *plain_;
}

}  // namespace quillix::platform
