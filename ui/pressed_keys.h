// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <variant>

#include "face_controls.h"
#include "painted_keys.h"

namespace quillix {

// Makes `picture` darken `key`'s outline while `hotspot` is held down.
void ShowPressOn(platform::Control& picture, const platform::Control& hotspot,
                 const PaintedKey& key);

// Lets each picture of the window darken the keys painted on it while their hotspots are
// held down. The hotspots themselves stay invisible: a key shows its press in its own
// outline, and a hotspot with no key painted under it (or over a hidden picture) shows none.
template <class WindowAction>
void ShowPressesOnPictures(const FaceControls<WindowAction>& controls) {
  const auto table = controls.table();
  for (std::size_t hotspot = 0; hotspot < table.size(); ++hotspot) {
    const std::optional<PaintedKey> key = table[hotspot].Painted();
    if (!key) continue;
    for (std::size_t i = 0; i < table.size(); ++i) {
      const auto* picture = std::get_if<PictureLook>(&table[i].kind);
      if (picture && key->IsOn(picture->asset))
        ShowPressOn(controls.At(i), controls.At(hotspot), *key);
    }
  }
}

}  // namespace quillix
