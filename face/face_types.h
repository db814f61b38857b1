// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

#include "display.h"
#include "key_id.h"
#include "painted_keys.h"

namespace quillix {

// A rectangle in client-area pixels; it covers columns x..x+w-1 and rows y..y+h-1.
struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  constexpr bool Contains(int px, int py) const {
    return px >= x && px < x + w && py >= y && py < y + h;
  }
};

enum class ControlKind { Picture, Hotspot, ButtonLabel, DisplayLabel, TextLabel };

enum class PointerShape { Arrow, Hand, Glove };

// What the calculator window itself does for a control; its other controls press a KeyId.
enum class MainAction {
  Quit,
  Close,
  Font,  // opens the colour chooser: by design, Font changes the display's colour and no font
  Tips,
  About,
  ExitPanel,
};

// What the splash window does for a control.
enum class SplashAction { Start, Quit };

// What a click on a control does: nothing, a calculator key, or an action of its window.
template <class WindowAction>
using ControlAction = std::variant<std::monostate, KeyId, WindowAction>;

// Everything about a control but what a click on it does.
struct ControlLook {
  std::string_view name = {};
  ControlKind kind = ControlKind::Hotspot;
  Rect rect;
  bool shownAtStart = true;
  // Hotspot: the caption painted under it. Button label: its own caption. Text label: its text.
  std::string_view caption = {};
  PointerShape pointer = PointerShape::Arrow;
  std::string_view picture = {};  // asset name, for pictures
  bool scalePicture = false;      // stretch the picture to the rectangle instead of its own size
  Rgb background{};               // button labels
  Rgb textColour{};               // button labels
  std::string_view accessibleName = {};  // what a screen reader says for a control that acts
  std::string_view toolTip = {};
  std::optional<PaintedKey> painted = {};  // hotspots: the key painted under it, if any
};

// One control of a window's table: its look and the action of a click on it.
template <class WindowAction>
struct ControlRow : ControlLook {
  using Action = ControlAction<WindowAction>;
  Action action = {};

  constexpr bool Acts() const { return !std::holds_alternative<std::monostate>(action); }
  // Not std::get_if: g++ 12 with -fsanitize=undefined takes its pointer test for no constant
  // expression. The calculator key a click presses, if it presses one.
  constexpr std::optional<KeyId> Key() const {
    if (!std::holds_alternative<KeyId>(action)) return std::nullopt;
    return std::get<KeyId>(action);
  }
  // The window's own action a click runs, if it runs one.
  constexpr std::optional<WindowAction> OwnAction() const {
    if (!std::holds_alternative<WindowAction>(action)) return std::nullopt;
    return std::get<WindowAction>(action);
  }
};

using MainRow = ControlRow<MainAction>;
using SplashRow = ControlRow<SplashAction>;

// The top-most control of `table` (listed top-most first) that is shown and holds the
// point, or nullptr. `isShown(index)` tells whether the control at that index is shown now.
template <class Table, class IsShown>
constexpr auto HitTest(const Table& table, int px, int py, IsShown isShown) -> decltype(&table[0]) {
  for (std::size_t i = 0; i < std::size(table); ++i) {
    if (isShown(i) && table[i].rect.Contains(px, py)) return &table[i];
  }
  return nullptr;
}

// Hit test with every control as it stands at start.
template <class Table>
constexpr auto HitTestAtStart(const Table& table, int px, int py) -> decltype(&table[0]) {
  return HitTest(table, px, py, [&](std::size_t i) { return table[i].shownAtStart; });
}

}  // namespace quillix
