// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "reading_lines.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace quillix::platform {

namespace {

// A name is read at least this far inside its button, off the edges a click could miss.
constexpr int kInset = 2;

struct Line {
  int block;
  int top;  // the rows that all its buttons cover: top to bottom - 1
  int bottom;
  std::vector<std::size_t> members;
};

// Twice the middle of a box from `topRow` down to `row`, as flat review takes it.
int DoubleMiddle(int topRow, int row) { return topRow + row + 1; }

}  // namespace

std::vector<ReadingPlace> PlaceReadingLines(std::span<const ReadingButton> buttons, int textBelow) {
  std::vector<Line> lines;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const QRect& rect = buttons[i].rect;
    auto joins = [&](const Line& line) {
      const int overlap = std::min(line.bottom, rect.bottom() + 1) - std::max(line.top, rect.top());
      return line.block == buttons[i].block &&
             2 * overlap > std::min(rect.height(), line.bottom - line.top);
    };
    if (auto line = std::find_if(lines.begin(), lines.end(), joins); line != lines.end()) {
      line->top = std::max(line->top, rect.top());
      line->bottom = std::min(line->bottom, rect.bottom() + 1);
      line->members.push_back(i);
    } else {
      lines.push_back({buttons[i].block, rect.top(), rect.bottom() + 1, {i}});
    }
  }
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
    return std::tie(a.block, a.top) < std::tie(b.block, b.top);
  });

  // From the last line up: each line's top lies above the next one's, with their middles
  // apart, and as close to its name's row as that allows.
  std::vector<ReadingPlace> places(buttons.size(), {-1, -1});
  int nextTop = textBelow;
  std::optional<int> nextMiddle;  // doubled
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    int low = line->top + kInset;
    int high = line->bottom - 1 - kInset;
    if (high < low) low = high = (line->top + line->bottom - 1) / 2;
    std::optional<ReadingPlace> best;
    for (int row = low; row <= high; ++row) {
      int topRow = std::min(row, nextTop - 1);
      while (nextMiddle &&
             std::abs(DoubleMiddle(topRow, row) - *nextMiddle) < 2 * kReadingLinesApart) {
        --topRow;
      }
      const auto height = [](const ReadingPlace& place) { return place.row - place.topRow; };
      const ReadingPlace place{row, topRow};
      if (!best || height(place) < height(*best) ||
          (height(place) == height(*best) && topRow > best->topRow)) {
        best = place;
      }
    }
    for (std::size_t i : line->members) places[i] = *best;
    nextTop = best->topRow;
    nextMiddle = DoubleMiddle(best->topRow, best->row);
  }
  return places;
}

}  // namespace quillix::platform
