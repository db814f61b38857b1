// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <vector>

#include "face_types.h"
#include "form.h"
#include "label_control.h"

namespace quillix {

// The controls of one window, built from the looks of its table's rows and kept in table
// order (top-most first). Everything here is the same for every window; FaceControls below
// adds the window's own row type. A window finds the controls it changes once, by index
// (IndexNamed in face_lookup.h), and connects each control's clicked() to its own handler.
class ControlSet {
 public:
  // One set for the controls of one form, which owns them; never copied.
  ControlSet(const ControlSet&) = delete;
  ControlSet& operator=(const ControlSet&) = delete;

  platform::Control& At(std::size_t index) const { return *controls_[index]; }
  // The text label at that index; the program stops if the control there is no label.
  platform::LabelControl& LabelAt(std::size_t index) const;

 protected:
  struct Entry {
    const ControlDescription* description;
    bool acts;  // whether a click does something (pressed look, push button to a screen reader)
  };
  // Builds one control per entry; a push button is read in the block of the first of
  // `readingAreas` that holds its centre.
  ControlSet(platform::Form& form, const std::vector<Entry>& entries,
             std::span<const Rect> readingAreas);
  ~ControlSet() = default;

 private:
  std::vector<platform::Control*> controls_;  // owned by the form
};

// The controls of a window whose table holds rows of ControlRow<WindowAction>.
template <class WindowAction>
class FaceControls final : public ControlSet {
 public:
  using Row = ControlRow<WindowAction>;

  FaceControls(platform::Form& form, std::span<const Row> table,
               std::span<const Rect> readingAreas = {})
      : ControlSet(form, EntriesOf(table), readingAreas), table_(table) {}

  std::span<const Row> table() const { return table_; }
  // The control built from `row`, a row of this window's table.
  platform::Control& Of(const Row& row) const { return At(IndexOf(row)); }

 private:
  std::size_t IndexOf(const Row& row) const {
    Q_ASSERT(&row >= table_.data() && &row < table_.data() + table_.size());
    return static_cast<std::size_t>(&row - table_.data());
  }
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
