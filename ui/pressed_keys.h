// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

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
    if (!table[hotspot].painted) continue;
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (table[i].kind == ControlKind::Picture && table[hotspot].painted->IsOn(table[i].picture)) {
        ShowPressOn(controls.At(i), controls.At(hotspot), *table[hotspot].painted);
      }
    }
  }
}

}  // namespace quillix
