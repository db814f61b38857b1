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

// What only one kind of control has. A row holds exactly one of these, so a field that means
// nothing for its kind (a background on a picture, a painted key under a button) cannot be
// written at all.
//
// An invisible click area over a key painted on a picture.
struct HotspotLook {
  std::string_view caption = {};           // what is painted on the key
  std::optional<PaintedKey> painted = {};  // the key painted under it, if any
};
// A picture from the assets.
struct PictureLook {
  std::string_view asset = {};
  bool scaled = false;  // stretch the picture to the rectangle instead of its own size
};
// A filled label with its own caption.
struct ButtonLook {
  std::string_view caption = {};
  Rgb background{};
  Rgb textColour{};
};
// The calculator's display; its text and colour come from the engine.
struct DisplayLook {};
// A label with a fixed text, wrapped in its rectangle.
struct TextLook {
  std::string_view text = {};
};
// The kind of a control, holding what only that kind has.
using KindOfControl = std::variant<HotspotLook, PictureLook, ButtonLook, DisplayLook, TextLook>;

// Everything about a control but what a click on it does: its name, its kind with that kind's
// look, where it stands, whether it shows at start, its pointer, spoken name and tooltip.
struct ControlDescription {
  std::string_view name = {};
  KindOfControl kind = {};
  Rect rect;
  bool shownAtStart = true;
  PointerShape pointer = PointerShape::Arrow;
  std::string_view accessibleName = {};  // what a screen reader says for a control that acts
  std::string_view toolTip = {};

  // The words on the control or on the key painted under it; empty for pictures and the display.
  constexpr std::string_view Caption() const {
    if (std::holds_alternative<HotspotLook>(kind)) return std::get<HotspotLook>(kind).caption;
    if (std::holds_alternative<ButtonLook>(kind)) return std::get<ButtonLook>(kind).caption;
    if (std::holds_alternative<TextLook>(kind)) return std::get<TextLook>(kind).text;
    return {};
  }
  // The key painted under a hotspot; nothing for the other kinds.
  constexpr std::optional<PaintedKey> Painted() const {
    if (!std::holds_alternative<HotspotLook>(kind)) return std::nullopt;
    return std::get<HotspotLook>(kind).painted;
  }
};

// One control of a window's table: its look and the action of a click on it.
template <class WindowAction>
struct ControlRow : ControlDescription {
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
