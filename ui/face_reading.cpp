// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "face_reading.h"

#include <algorithm>
#include <set>

namespace quillix {

namespace {

// The calculator body's left and right edges in the face picture: the control panel lies to
// its left, the panels' side to its right.
constexpr int kBodyLeft = 187;
constexpr int kBodyRight = 392;

int AreaOf(const Rect& rect) {
  const int centre = rect.x + rect.w / 2;
  if (centre < kBodyLeft) return 0;
  return centre < kBodyRight ? 1 : 2;
}

struct Line {
  int area;
  int top;  // the rows that all its controls cover: top to bottom - 1
  int bottom;
  std::vector<std::size_t> members;
};

}  // namespace

std::vector<int> ReadingRows(std::span<const Rect> buttons) {
  std::vector<Line> lines;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const Rect& rect = buttons[i];
    const int area = AreaOf(rect);
    auto joins = [&](const Line& line) {
      const int overlap = std::min(line.bottom, rect.y + rect.h) - std::max(line.top, rect.y);
      return line.area == area && 2 * overlap > std::min(rect.h, line.bottom - line.top);
    };
    if (auto line = std::find_if(lines.begin(), lines.end(), joins); line != lines.end()) {
      line->top = std::max(line->top, rect.y);
      line->bottom = std::min(line->bottom, rect.y + rect.h);
      line->members.push_back(i);
    } else {
      lines.push_back({area, rect.y, rect.y + rect.h, {i}});
    }
  }

  std::stable_sort(lines.begin(), lines.end(),
                   [](const Line& a, const Line& b) { return a.top < b.top; });
  std::vector<int> rows(buttons.size(), -1);
  std::set<int> taken;
  for (const Line& line : lines) {
    int row = line.top;
    while (taken.contains(row) && row + 1 < line.bottom) ++row;
    taken.insert(row);
    for (std::size_t i : line.members) rows[i] = row - buttons[i].y;
  }
  return rows;
}

}  // namespace quillix
