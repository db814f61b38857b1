#include "face_controls.h"

#include <map>
#include <memory>
#include <optional>

#include "assets.h"
#include "face_fonts.h"
#include "picture_control.h"
#include "pictures.h"

namespace quillix {

namespace {

bool HasKind(std::span<const ControlRow> table, ControlKind kind) {
  for (const ControlRow& row : table) {
    if (row.kind == kind) return true;
  }
  return false;
}

platform::Control* MakeControl(platform::Form& form, const ControlRow& row,
                               const std::optional<QFont>& buttonFont) {
  switch (row.kind) {
    case ControlKind::Picture:
      return new platform::PictureControl(&form, PicturePath(row.picture), row.scalePicture);
    case ControlKind::Hotspot: {
      auto* hotspot = new platform::LabelControl(&form, platform::TextLayout::Centred);
      hotspot->SetShowsPress(row.action != FaceAction::None);
      return hotspot;
    }
    case ControlKind::ButtonLabel: {
      auto* button = new platform::LabelControl(&form, platform::TextLayout::Centred);
      button->SetText(ToQString(row.caption));
      button->SetFill(ToQColor(row.background));
      button->SetTextColour(ToQColor(row.textColour));
      if (buttonFont) button->setFont(*buttonFont);
      button->SetShowsPress(true);
      return button;
    }
    case ControlKind::DisplayLabel:
      return new platform::LabelControl(&form, platform::TextLayout::FitRight);
    case ControlKind::TextLabel: {
      auto* text = new platform::LabelControl(&form, platform::TextLayout::WrappedAtSpaces);
      text->SetText(ToQString(row.caption));
      return text;
    }
  }
  return nullptr;
}

// Acting controls with a spoken name are buttons; the display and the panel texts are read;
// the rest (pictures, the background that closes panels) would only clutter the tree.
platform::AccessibleKind AccessibleKindOf(const ControlRow& row) {
  switch (row.kind) {
    case ControlKind::DisplayLabel:
    case ControlKind::TextLabel:
      return platform::AccessibleKind::Text;
    case ControlKind::Hotspot:
    case ControlKind::ButtonLabel:
    case ControlKind::Picture:
      break;
  }
  const bool acts = row.action != FaceAction::None;
  return acts && !row.accessibleName.empty() ? platform::AccessibleKind::PushButton
                                             : platform::AccessibleKind::Decoration;
}

}  // namespace

FaceControls::FaceControls(platform::Form& form, std::span<const ControlRow> table,
                           ClickHandler onClick)
    : table_(table), controls_(table.size(), nullptr) {
  // A window without text keeps the default font; nothing here asks the font database.
  if (HasKind(table, ControlKind::TextLabel) || HasKind(table, ControlKind::DisplayLabel)) {
    form.setFont(FaceDefaultFont());
  }
  std::optional<QFont> buttonFont;
  if (HasKind(table, ControlKind::ButtonLabel)) buttonFont = ButtonLabelFont();

  // One pointer of each shape, decoded when the mouse first reaches a control showing it.
  std::map<PointerShape, std::shared_ptr<const platform::IconPointer>> pointers;
  // Qt stacks later siblings above earlier ones: create the bottom-most control first.
  for (std::size_t i = table.size(); i-- > 0;) {
    const ControlRow& row = table[i];
    platform::Control* control = MakeControl(form, row, buttonFont);
    control->SetAccessibleKind(AccessibleKindOf(row));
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
    control->SetClickHandler([&row, onClick] { onClick(row); });
    controls_[i] = control;
  }
}

platform::Control& FaceControls::Named(std::string_view name) const {
  for (std::size_t i = 0; i < table_.size(); ++i) {
    if (table_[i].name == name) return *controls_[i];
  }
  qFatal("no control named %.*s", static_cast<int>(name.size()), name.data());
}

platform::LabelControl& FaceControls::Label(std::string_view name) const {
  return static_cast<platform::LabelControl&>(Named(name));
}

const ControlRow* FaceControls::HitTestNow(int x, int y) const {
  return HitTest(table_, x, y, [this](std::size_t i) { return !controls_[i]->isHidden(); });
}

}  // namespace quillix
