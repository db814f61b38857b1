// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "pressed_keys.h"

#include "key_outline.h"
#include "picture_control.h"

namespace quillix {

void ShowPressOn(platform::Control& picture, const platform::Control& hotspot,
                 const PaintedKey& key) {
  if (auto* shown = qobject_cast<platform::PictureControl*>(&picture)) {
    shown->ShowPressOf(hotspot, KeyOutline(key));
  }
}

}  // namespace quillix
