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

// The areas in the order they are read.
enum class Area { Body, ControlPanel, PanelSide };

Area AreaOf(const Rect& rect) {
  const int centre = rect.x + rect.w / 2;
  if (centre < kBodyLeft) return Area::ControlPanel;
  return centre < kBodyRight ? Area::Body : Area::PanelSide;
}

struct Line {
  Area area;
  int top;  // the rows that all its controls cover: top to bottom - 1
  int bottom;
  std::vector<std::size_t> members;
};

}  // namespace

std::vector<ReadingPlace> ReadingPlaces(std::span<const Rect> buttons) {
  std::vector<Line> lines;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const Rect& rect = buttons[i];
    const Area area = AreaOf(rect);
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

  // Each line's own row: lines of different areas at one height must not run together.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const Line& a, const Line& b) { return a.top < b.top; });
  std::vector<int> rowOf(lines.size());
  std::set<int> taken;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    int row = lines[k].top;
    while (taken.contains(row) && row + 1 < lines[k].bottom) ++row;
    taken.insert(row);
    rowOf[k] = row;
  }

  std::vector<std::size_t> order(lines.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(), [&lines](std::size_t a, std::size_t b) {
    return lines[a].area < lines[b].area;
  });
  std::vector<ReadingPlace> places(buttons.size(), {-1, -1});
  const int firstTop = order.empty() ? 0 : lines[order.front()].top;
  for (std::size_t n = 0; n < order.size(); ++n) {
    const std::size_t k = order[n];
    const int orderRow = firstTop + static_cast<int>(n);
    for (std::size_t i : lines[k].members) {
      places[i] = {rowOf[k] - buttons[i].y, orderRow - buttons[i].y};
    }
  }
  return places;
}

}  // namespace quillix
