// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// Prints what the AT-SPI check compares against: for each window, the spoken name and the
// rectangle of every control that acts, and the first tip's text, as JSON.
#include <iostream>
#include <string>
#include <string_view>

#include "face_table.h"
#include "splash_table.h"

namespace {

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

template <class Table>
void PrintButtons(const Table& table) {
  std::cout << '[';
  const char* separator = "";
  for (const auto& row : table) {
    if (!row.Acts() || row.accessibleName.empty()) continue;
    std::cout << separator << "{\"name\": " << Quoted(row.accessibleName) << ", \"rect\": ["
              << row.rect.x << ", " << row.rect.y << ", " << row.rect.w << ", " << row.rect.h
              << "]}";
    separator = ", ";
  }
  std::cout << ']';
}

}  // namespace

int main() {
  std::cout << "{\"splash\": ";
  PrintButtons(quillix::splash::SplashTable);
  std::cout << ", \"main\": ";
  PrintButtons(quillix::face::FaceTable);
  std::cout << ", \"firstTip\": " << Quoted(quillix::face::kFirstTipText) << "}\n";
}
