#pragma once

#include <span>
#include <string_view>

#include "display.h"
#include "key_id.h"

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

// What a click on a control does: a calculator key, a window action, or nothing.
enum class FaceAction { None, Key, Quit, Close, Font, Tips, About, ExitPanel, Start };

enum class PointerShape { Arrow, Hand, Glove };

struct ControlRow {
  std::string_view name = {};
  ControlKind kind = ControlKind::Hotspot;
  Rect rect;
  bool shownAtStart = true;
  // Hotspot: the caption painted under it. Button label: its own caption. Text label: its text.
  std::string_view caption = {};
  FaceAction action = FaceAction::None;
  KeyId key = KeyId::Digit0;  // meaningful only when action is FaceAction::Key
  PointerShape pointer = PointerShape::Arrow;
  std::string_view picture = {};  // asset name, for pictures
  bool scalePicture = false;      // stretch the picture to the rectangle instead of its own size
  Rgb background{};               // button labels
  Rgb textColour{};               // button labels
  std::string_view accessibleName = {};  // what a screen reader says for a control that acts
  std::string_view toolTip = {};
};

// The top-most control of `table` (listed top-most first) that is shown and holds the
// point, or nullptr. `isShown(index)` tells whether the control at that index is shown now.
template <typename IsShown>
constexpr const ControlRow* HitTest(std::span<const ControlRow> table, int px, int py,
                                    IsShown isShown) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (isShown(i) && table[i].rect.Contains(px, py)) return &table[i];
  }
  return nullptr;
}

// Hit test with every control as it stands at start.
constexpr const ControlRow* HitTestAtStart(std::span<const ControlRow> table, int px, int py) {
  return HitTest(table, px, py, [&](std::size_t i) { return table[i].shownAtStart; });
}

}  // namespace quillix
