// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace quillix::platform {

// A picture file and, beside it, its double-density version "name@2x.ext" where one exists.
// Each is decoded on first use, so pictures never painted cost nothing.
class Picture {
 public:
  explicit Picture(QString path) : path_(std::move(path)) {}

  // The version that suits a paint device of the given pixel ratio, its device pixel ratio
  // set so that it covers the plain picture's logical size: the plain picture at 1 (or
  // below), the dense one at 2, and at any other ratio the dense one scaled smoothly to the
  // device's pixels, so that 1.25 and 1.5 look as sharp as 2 allows.
  const QPixmap& ForPixelRatio(qreal ratio) const;

 private:
  const QPixmap& Plain() const;
  const QPixmap& Dense() const;
  QString path_;
  mutable std::optional<QPixmap> plain_;
  mutable std::optional<QPixmap> dense_;
  mutable qreal scaledRatio_ = 0;  // the ratio `scaled_` was made for
  mutable QPixmap scaled_;
};

// The path of the double-density version of a picture file.
QString DensePath(const QString& path);

// A mouse pointer made from an icon picture painted for `pixelRatio` (1, or 2 for a 64-pixel
// painting of a 32-pixel pointer). Icons carry no active point, so it is the top-most opaque
// pixel: the finger tip of a pointing hand. Arrow if the file is missing.
QCursor PointerFromIcon(const QString& path, qreal pixelRatio = 1.0);

// The pointer of an icon file and of its double-density version "name@2x.ico", each made on
// first use: decoding an icon costs more than building a window's controls, and a pointer is
// needed only once the mouse reaches a control showing it.
class IconPointer {
 public:
  explicit IconPointer(QString path) : path_(std::move(path)) {}
  // The pointer for a screen of the given pixel ratio: from 1.5 up the double-density
  // painting, where there is one, so that the pointer keeps its size against the window.
  const QCursor& ForPixelRatio(qreal ratio) const;

 private:
  QString path_;
  mutable std::optional<QCursor> plain_;
  mutable std::optional<QCursor> dense_;
};

// One image of a window icon, prepared when the program was built: width * height words
// 0xAARRGGBB (alpha not premultiplied), the top row first.
struct IconPixels {
  int width = 0;
  int height = 0;
  const std::uint32_t* argb = nullptr;
};

// A window icon of one design at several sizes, over pixels that outlive the program's
// windows. Nothing is decoded: the X11 platform copies these words into the property it sends
// to the server before the window maps, where decoding the files cost more than building the
// window.
QIcon IconFromPixels(std::span<const IconPixels> images);

}  // namespace quillix::platform
