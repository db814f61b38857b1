#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <optional>

namespace quillix::platform {

// A picture file and, beside it, its double-density version "name@2x.ext" where one exists.
// Each is decoded on first use, so pictures never painted cost nothing.
class Picture {
 public:
  explicit Picture(QString path) : path_(std::move(path)) {}

  // The version that suits a paint device of the given pixel ratio; its device pixel ratio
  // is set so that it covers the same logical size as the plain picture.
  const QPixmap& ForPixelRatio(qreal ratio) const;
  // The picture's size in logical pixels (that of the plain version).
  QSize LogicalSize() const { return Plain().size(); }

 private:
  const QPixmap& Plain() const;
  QString path_;
  mutable std::optional<QPixmap> plain_;
  mutable std::optional<QPixmap> dense_;
};

// The path of the double-density version of a picture file.
QString DensePath(const QString& path);

// A mouse pointer made from an icon picture. Icons carry no active point, so it is the
// top-most opaque pixel: the finger tip of a pointing hand. Arrow if the file is missing.
QCursor PointerFromIcon(const QString& path);

// The pointer of an icon file, made on first use: decoding an icon costs more than building a
// window's controls, and a pointer is needed only once the mouse reaches a control showing it.
class IconPointer {
 public:
  explicit IconPointer(QString path) : path_(std::move(path)) {}
  const QCursor& Get() const;

 private:
  QString path_;
  mutable std::optional<QCursor> cursor_;
};

// A window icon from an icon file; empty if the file is missing.
QIcon IconFromFile(const QString& path);

}  // namespace quillix::platform
