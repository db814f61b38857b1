// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPainterPath>

#include "painted_keys.h"

namespace quillix {

// The box a painted key's outline fills, in the pixels of the picture it is painted on.
inline QRectF KeyBox(const PaintedKey& key) { return QRectF(key.x, key.y, key.w, key.h); }

// The outline of a painted key, in the pixels of the picture it is painted on.
inline QPainterPath KeyOutline(const PaintedKey& key) {
  const QRectF box = KeyBox(key);
  QPainterPath outline;
  if (IsOval(key.look)) {
    outline.addEllipse(box);
  } else {
    outline.addRoundedRect(box, CornerRadius(key.look), CornerRadius(key.look));
  }
  return outline;
}

}  // namespace quillix
