// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QString>
#include <optional>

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

QString DensePath(const QString& path);

}  // namespace quillix::platform
