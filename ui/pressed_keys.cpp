// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "pressed_keys.h"

#include "key_outline.h"
#include "picture_control.h"

namespace quillix {

void ShowPressOn(platform::Control& picture, const platform::Control& hotspot,
                 const PaintedKey& key) {
  if (auto* shown = qobject_cast<platform::PictureControl*>(&picture)) {
    // A pixel more all round: the outline's antialiased edge reaches into it.
    const QRect area = KeyBox(key).toAlignedRect().adjusted(-1, -1, 1, 1);
    shown->ShowPressOf(hotspot, area, [key] { return KeyOutline(key); });
  }
}

}  // namespace quillix
