// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "face_types.h"

// Finding a control by what it means (the control of a key, of Tips) rather than by its name,
// for tests and tools. A lookup that finds nothing throws, which in a constant expression
// stops the build.
namespace quillix {

// The row named `name`.
template <class Table>
constexpr const auto& RowNamed(const Table& table, std::string_view name) {
  for (const auto& row : table) {
    if (row.name == name) return row;
  }
  throw std::invalid_argument("no control of that name");
}

// Where the row named `name` stands in `table`, for the windows to resolve a control once; a
// name no row has stops the build.
template <class Table>
consteval std::size_t IndexNamed(const Table& table, std::string_view name) {
  for (std::size_t i = 0; i < std::size(table); ++i) {
    if (table[i].name == name) return i;
  }
  throw std::invalid_argument("no control of that name");
}

template <class Table, std::size_t N>
consteval std::array<std::size_t, N> IndicesNamed(const Table& table,
                                                  const std::array<std::string_view, N>& names) {
  std::array<std::size_t, N> indices{};
  for (std::size_t k = 0; k < N; ++k) indices[k] = IndexNamed(table, names[k]);
  return indices;
}

// The top-most row whose click does `action`: a KeyId, or an action of the table's window.
template <class Table, class Action>
constexpr const auto& RowFor(const Table& table, const Action& action) {
  for (const auto& row : table) {
    if (row.action == typename std::remove_cvref_t<decltype(row)>::Action(action)) return row;
  }
  throw std::invalid_argument("no control does that");
}

struct ClientPoint {
  int x = 0;
  int y = 0;
};

// The index of the first of `areas` that holds the centre of `rect`, or -1.
template <class Areas>
constexpr int ReadingAreaOf(const Areas& areas, const Rect& rect) {
  const int x = rect.x + rect.w / 2;
  const int y = rect.y + rect.h / 2;
  for (std::size_t i = 0; i < std::size(areas); ++i) {
    if (areas[i].Contains(x, y)) return static_cast<int>(i);
  }
  return -1;
}

// A point where a click reaches `row` while every control stands as at start: the centre of
// its rectangle when nothing above covers it there, else the first such point line by line;
// nothing when controls above cover the whole of it.
template <class Table, class Row>
constexpr std::optional<ClientPoint> ClickPointAtStart(const Table& table, const Row& row) {
  const Rect r = row.rect;
  const auto reaches = [&](int x, int y) { return HitTestAtStart(table, x, y) == &row; };
  if (reaches(r.x + r.w / 2, r.y + r.h / 2)) return ClientPoint{r.x + r.w / 2, r.y + r.h / 2};
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (reaches(x, y)) return ClientPoint{x, y};
    }
  }
  return std::nullopt;
}

}  // namespace quillix
