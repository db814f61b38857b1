// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPainterPath>
#include <vector>

#include "control.h"
#include "pictures.h"

namespace quillix::platform {

// Shows a picture in its rectangle, either at the picture's own size from the top-left
// corner or scaled to the rectangle.
class PictureControl : public Control {
  Q_OBJECT

 public:
  PictureControl(QWidget* parent, const QString& path, bool scaleToRect);

  // Darkens `outline` (in the picture's own pixels) while `key` is held down: a key painted
  // on the picture shows its press in its own shape, whatever the shape of its hotspot.
  void ShowPressOf(const Control& key, const QPainterPath& outline);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct PressOutline {
    const Control* key;
    QPainterPath outline;
  };
  Picture picture_;
  bool scaleToRect_;
  std::vector<PressOutline> pressOutlines_;
};

}  // namespace quillix::platform
