// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPainterPath>
#include <functional>
#include <optional>
#include <vector>

#include "control.h"
#include "picture.h"

namespace quillix::platform {

// Shows a picture in its rectangle, either at the picture's own size from the top-left
// corner or scaled to the rectangle.
class PictureControl : public Control {
  Q_OBJECT

 public:
  PictureControl(QWidget* parent, const QString& path, bool scaleToRect);

  // Darkens the outline that `outline` makes (in the picture's own pixels, within `area`)
  // while `key` is held down: a key painted on the picture shows its press in its own shape,
  // whatever the shape of its hotspot. The outline is made at the key's first press, not while
  // the window is built (docs/startup.md, "The other 2 ms").
  void ShowPressOf(const Control& key, const QRect& area, std::function<QPainterPath()> outline);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct PressOutline {
    const Control* key;
    std::function<QPainterPath()> make;
    std::optional<QPainterPath> made;
  };
  Picture picture_;
  bool scaleToRect_;
  std::vector<PressOutline> pressOutlines_;
};

}  // namespace quillix::platform
