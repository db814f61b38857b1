// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "face_controls.h"

#include <map>
#include <memory>
#include <variant>

#include "accessibility.h"
#include "assets.h"
#include "face_fonts.h"
#include "face_lookup.h"
#include "font_table.h"
#include "icon_pointer.h"
#include "picture_control.h"

namespace quillix {

namespace {

template <class Kind, class Entries>
bool HasKind(const Entries& entries) {
  for (const auto& entry : entries) {
    if (std::holds_alternative<Kind>(entry.description->kind)) return true;
  }
  return false;
}

// One overload for each kind of control: std::visit stops the build while a kind has none.
struct ControlMaker {
  platform::Form& form;
  const std::shared_ptr<const platform::PreferredFont>& buttonFont;

  platform::Control* operator()(const PictureLook& picture) const {
    return new platform::PictureControl(&form, PicturePath(picture.asset), picture.scaled);
  }
  platform::Control* operator()(const HotspotLook&) const {
    // Invisible: the picture under it shows a press in the painted key's outline.
    return new platform::LabelControl(&form, platform::TextLayout::Centred);
  }
  platform::Control* operator()(const ButtonLook& look) const {
    auto* button = new platform::LabelControl(&form, platform::TextLayout::Centred);
    button->SetText(ToQString(look.caption));
    button->SetFill(ToQColor(look.background));
    button->SetTextColour(ToQColor(look.textColour));
    button->SetPreferredFont(buttonFont);
    button->SetShowsPress(true);
    return button;
  }
  platform::Control* operator()(const DisplayLook&) const {
    auto* display = new platform::LabelControl(&form, platform::TextLayout::FitRight);
    display->setFont(FontOf(face::kDisplayFont));
    return display;
  }
  platform::Control* operator()(const TextLook& look) const {
    auto* text = new platform::LabelControl(&form, platform::TextLayout::WrappedAtSpaces);
    text->setFont(FontOf(face::kPanelTextFont));  // before the text, which is laid out in it
    text->SetText(ToQString(look.text));
    return text;
  }
};

// Acting controls with a spoken name are buttons; the display and the panel texts are read;
// the rest (pictures, the background that closes panels) would only clutter the tree.
platform::AccessibleKind AccessibleKindOf(const ControlDescription& row, bool acts) {
  if (std::holds_alternative<DisplayLook>(row.kind) || std::holds_alternative<TextLook>(row.kind)) {
    return platform::AccessibleKind::Text;
  }
  return acts && !row.accessibleName.empty() ? platform::AccessibleKind::PushButton
                                             : platform::AccessibleKind::Decoration;
}

}  // namespace

ControlSet::ControlSet(platform::Form& form, const std::vector<Entry>& entries,
                       std::span<const Rect> readingAreas)
    : controls_(entries.size(), nullptr) {
  // Only named here: nothing asks the font database.
  std::shared_ptr<const platform::PreferredFont> buttonFont;
  if (HasKind<ButtonLook>(entries)) {
    buttonFont = std::make_shared<platform::PreferredFont>(FontOf(face::kButtonFont));
  }

  // One pointer of each shape, decoded when the mouse first reaches a control showing it.
  std::map<PointerShape, std::shared_ptr<const platform::IconPointer>> pointers;
  // Qt stacks later siblings above earlier ones: create the bottom-most control first.
  for (std::size_t i = entries.size(); i-- > 0;) {
    const ControlDescription& row = *entries[i].description;
    platform::Control* control = std::visit(ControlMaker{form, buttonFont}, row.kind);
    // Presented as it is made, before anything could ask for its accessible interface.
    platform::Present(*control, AccessibleKindOf(row, entries[i].acts),
                      ReadingAreaOf(readingAreas, row.rect));
    control->setObjectName(ToQString(row.name));
    control->setGeometry(row.rect.x, row.rect.y, row.rect.w, row.rect.h);
    if (!row.accessibleName.empty()) control->setAccessibleName(ToQString(row.accessibleName));
    if (!row.toolTip.empty()) control->setToolTip(ToQString(row.toolTip));
    if (row.pointer != PointerShape::Arrow) {
      auto& pointer = pointers[row.pointer];
      if (!pointer) {
        pointer = std::make_shared<platform::IconPointer>(PointerIconPath(row.pointer));
      }
      control->SetPointer(pointer);
    }
    control->setVisible(row.shownAtStart);
    controls_[i] = control;
  }
}

platform::LabelControl& ControlSet::LabelAt(std::size_t index) const {
  auto* label = qobject_cast<platform::LabelControl*>(controls_[index]);
  if (!label) qFatal("the control %s is no label", qPrintable(controls_[index]->objectName()));
  return *label;
}

}  // namespace quillix
