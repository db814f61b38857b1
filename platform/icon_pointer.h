// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCursor>
#include <QString>
#include <optional>

namespace quillix::platform {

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

}  // namespace quillix::platform
