// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "picture.h"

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

}  // namespace quillix::platform
