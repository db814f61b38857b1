// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "face_types.h"
#include "form.h"
#include "label_control.h"

namespace quillix {

// The controls of one window, built from the looks of its table's rows and kept in table
// order (top-most first). Everything here is the same for every window; FaceControls below
// adds the window's own row type.
class ControlSet {
 public:
  // The controls' click handlers refer to this object's window: it stays where it was made.
  ControlSet(const ControlSet&) = delete;
  ControlSet& operator=(const ControlSet&) = delete;

  platform::Control& At(std::size_t index) const { return *controls_[index]; }
  // The control of that name; the program stops if there is none.
  platform::Control& Named(std::string_view name) const;
  // The text label of that name; the program stops if there is none or it is no label.
  platform::LabelControl& Label(std::string_view name) const;

  void Show(std::string_view name) const { Named(name).show(); }
  void Hide(std::string_view name) const { Named(name).hide(); }
  bool IsShown(std::string_view name) const { return !Named(name).isHidden(); }

 protected:
  struct Entry {
    const ControlLook* look;
    bool acts;  // whether a click does something (pressed look, push button to a screen reader)
  };
  // Builds one control per entry; a click on the control of entry i calls onClick(i).
  ControlSet(platform::Form& form, const std::vector<Entry>& entries,
             const std::function<void(std::size_t)>& onClick);
  ~ControlSet() = default;

  bool ShownNow(std::size_t index) const { return !controls_[index]->isHidden(); }

 private:
  std::vector<const ControlLook*> looks_;
  std::vector<platform::Control*> controls_;  // owned by the form
};

// The controls of a window whose table holds rows of ControlRow<WindowAction>.
template <class WindowAction>
class FaceControls final : public ControlSet {
 public:
  using Row = ControlRow<WindowAction>;
  using ClickHandler = std::function<void(const Row&)>;

  FaceControls(platform::Form& form, std::span<const Row> table, ClickHandler onClick)
      : ControlSet(form, EntriesOf(table),
                   [table, onClick = std::move(onClick)](std::size_t i) { onClick(table[i]); }),
        table_(table) {}

  std::span<const Row> table() const { return table_; }

  // The control a click at the point goes to, as the table and the current visibility say.
  const Row* HitTestNow(int x, int y) const {
    return HitTest(table_, x, y, [this](std::size_t i) { return ShownNow(i); });
  }

 private:
  static std::vector<Entry> EntriesOf(std::span<const Row> table) {
    std::vector<Entry> entries;
    entries.reserve(table.size());
    for (const Row& row : table) entries.push_back({&row, row.Acts()});
    return entries;
  }

  std::span<const Row> table_;
};

using MainControls = FaceControls<MainAction>;
using SplashControls = FaceControls<SplashAction>;

}  // namespace quillix
