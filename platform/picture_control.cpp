// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "picture_control.h"

#include <QPainter>

namespace quillix::platform {

PictureControl::PictureControl(QWidget* parent, const QString& path, bool scaleToRect)
    : Control(parent), picture_(path), scaleToRect_(scaleToRect) {}

void PictureControl::ShowPressOf(const Control& key, const QRect& area,
                                 std::function<QPainterPath()> outline) {
  // The outline is stored unmade so that paintEvent builds it only at the key's first press. Only
  // the key's address is kept, and it is read at every paint, so the key must outlive this
  // control.
  pressOutlines_.push_back({&key, std::move(outline), std::nullopt});
  // Only `area` is repainted when the key's press changes, so an outline reaching outside it would
  // leave a stale shade there.
  connect(&key, &Control::pressChanged, this, [this, area] { update(area); });
}

void PictureControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The device, not the screen, decides: rendering into a 2x pixmap wants the dense picture.
  const QPixmap& pixmap = picture_.ForPixelRatio(painter.device()->devicePixelRatioF());
  if (!pixmap.isNull()) {
    if (scaleToRect_) {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawPixmap(rect(), pixmap);
    } else {
      painter.drawPixmap(0, 0, pixmap);
    }
  }
  // Each held key's outline is made once, kept in `made`, and filled over the picture before
  // PaintPressedOverlay paints.
  for (PressOutline& press : pressOutlines_) {
    if (!press.key->IsPressed()) continue;
    if (!press.made) press.made = press.make();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(*press.made, PressedShade());
  }
  PaintPressedOverlay(painter);
}

}  // namespace quillix::platform
