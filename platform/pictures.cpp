// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "pictures.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

namespace quillix::platform {

QString DensePath(const QString& path) {
  const qsizetype dot = path.lastIndexOf('.');
  if (dot <= path.lastIndexOf('/')) return path + "@2x";
  return path.left(dot) + "@2x" + path.mid(dot);
}

const QPixmap& Picture::Plain() const {
  if (!plain_) plain_ = QPixmap(path_);
  return *plain_;
}

const QPixmap& Picture::Dense() const {
  if (!dense_) {
    QPixmap dense(DensePath(path_));
    if (!dense.isNull()) dense.setDevicePixelRatio(2.0);
    dense_ = std::move(dense);
  }
  return *dense_;
}

const QPixmap& Picture::ForPixelRatio(qreal ratio) const {
  if (ratio <= 1.0 || Dense().isNull()) return Plain();
  if (ratio == 2.0) return Dense();
  if (ratio != scaledRatio_) {
    // Scaled once for the ratio, by averaging: drawing the dense picture scaled at each paint
    // would sample it, and fine lettering would break up.
    const QSize logical = Plain().isNull() ? Dense().size() / 2 : Plain().size();
    const QSize device(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    scaled_ = Dense().scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled_.setDevicePixelRatio(ratio);
    scaledRatio_ = ratio;
  }
  return scaled_;
}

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
