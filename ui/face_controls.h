#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "face_types.h"
#include "form.h"
#include "label_control.h"

namespace quillix {

// The controls of one window, built from its table and kept in table order (top-most first).
class FaceControls {
 public:
  using ClickHandler = std::function<void(const ControlRow&)>;

  FaceControls(platform::Form& form, std::span<const ControlRow> table, ClickHandler onClick);

  std::span<const ControlRow> table() const { return table_; }
  platform::Control& At(std::size_t index) const { return *controls_[index]; }
  platform::Control& Named(std::string_view name) const;
  platform::LabelControl& Label(std::string_view name) const;

  void Show(std::string_view name) const { Named(name).show(); }
  void Hide(std::string_view name) const { Named(name).hide(); }
  bool IsShown(std::string_view name) const { return !Named(name).isHidden(); }

  // The control a click at the point goes to, as the table and the current visibility say.
  const ControlRow* HitTestNow(int x, int y) const;

 private:
  std::span<const ControlRow> table_;
  std::vector<platform::Control*> controls_;  // owned by the form
};

}  // namespace quillix
