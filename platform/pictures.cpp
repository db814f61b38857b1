#include "pictures.h"

#include <QFileInfo>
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

const QPixmap& Picture::ForPixelRatio(qreal ratio) const {
  if (ratio < 1.5) return Plain();
  if (!dense_) {
    QPixmap dense(DensePath(path_));
    if (!dense.isNull()) dense.setDevicePixelRatio(2.0);
    dense_ = std::move(dense);
  }
  return dense_->isNull() ? Plain() : *dense_;
}

QCursor PointerFromIcon(const QString& path) {
  const QImage image(path);
  if (image.isNull()) return QCursor(Qt::ArrowCursor);
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(argb.pixel(x, y)) > 127) return QCursor(QPixmap::fromImage(image), x, y);
    }
  }
  return QCursor(QPixmap::fromImage(image), 0, 0);
}

const QCursor& IconPointer::Get() const {
  if (!cursor_) cursor_ = PointerFromIcon(path_);
  return *cursor_;
}

QIcon IconFromFile(const QString& path) { return QFileInfo::exists(path) ? QIcon(path) : QIcon(); }

}  // namespace quillix::platform
