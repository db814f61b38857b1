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

bool HasKind(std::span<const ControlSpec> table, ControlKind kind) {
  for (const ControlSpec& spec : table) {
    if (spec.kind == kind) return true;
  }
  return false;
}

platform::Control* MakeControl(platform::Form& form, const ControlSpec& spec,
                               const std::optional<QFont>& buttonFont) {
  switch (spec.kind) {
    case ControlKind::Picture:
      return new platform::PictureControl(&form, PicturePath(spec.picture), spec.scalePicture);
    case ControlKind::Hotspot: {
      auto* hotspot = new platform::LabelControl(&form, platform::TextLayout::Centred);
      hotspot->SetShowsPress(spec.action != FaceAction::None);
      return hotspot;
    }
    case ControlKind::ButtonLabel: {
      auto* button = new platform::LabelControl(&form, platform::TextLayout::Centred);
      button->SetText(ToQString(spec.caption));
      button->SetFill(ToQColor(spec.background));
      button->SetTextColour(ToQColor(spec.textColour));
      if (buttonFont) button->setFont(*buttonFont);
      button->SetShowsPress(true);
      return button;
    }
    case ControlKind::DisplayLabel:
      return new platform::LabelControl(&form, platform::TextLayout::FitRight);
    case ControlKind::TextLabel: {
      auto* text = new platform::LabelControl(&form, platform::TextLayout::WrappedAtSpaces);
      text->SetText(ToQString(spec.caption));
      return text;
    }
  }
  return nullptr;
}

// Acting controls with a spoken name are buttons; the display and the panel texts are read;
// the rest (pictures, the background that closes panels) would only clutter the tree.
platform::AccessibleKind AccessibleKindOf(const ControlSpec& spec) {
  switch (spec.kind) {
    case ControlKind::DisplayLabel:
    case ControlKind::TextLabel:
      return platform::AccessibleKind::Text;
    case ControlKind::Hotspot:
    case ControlKind::ButtonLabel:
    case ControlKind::Picture:
      break;
  }
  const bool acts = spec.action != FaceAction::None;
  return acts && !spec.accessibleName.empty() ? platform::AccessibleKind::PushButton
                                              : platform::AccessibleKind::Decoration;
}

}  // namespace

FaceControls::FaceControls(platform::Form& form, std::span<const ControlSpec> table,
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
    const ControlSpec& spec = table[i];
    platform::Control* control = MakeControl(form, spec, buttonFont);
    control->SetAccessibleKind(AccessibleKindOf(spec));
    control->setObjectName(ToQString(spec.name));
    control->setGeometry(spec.rect.x, spec.rect.y, spec.rect.w, spec.rect.h);
    if (!spec.accessibleName.empty()) control->setAccessibleName(ToQString(spec.accessibleName));
    if (!spec.toolTip.empty()) control->setToolTip(ToQString(spec.toolTip));
    if (spec.pointer != PointerShape::Arrow) {
      auto& pointer = pointers[spec.pointer];
      if (!pointer) {
        pointer = std::make_shared<platform::IconPointer>(PointerIconPath(spec.pointer));
      }
      control->SetPointer(pointer);
    }
    control->setVisible(spec.shownAtStart);
    control->SetClickHandler([&spec, onClick] { onClick(spec); });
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

const ControlSpec* FaceControls::HitTestNow(int x, int y) const {
  return HitTest(table_, x, y, [this](std::size_t i) { return !controls_[i]->isHidden(); });
}

}  // namespace quillix
