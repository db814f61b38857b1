// Prints what the AT-SPI check compares against: for each window, the spoken name and the
// rectangle of every control that acts, and the first tip's text, as JSON.
#include <iostream>
#include <span>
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

void PrintButtons(std::span<const quillix::ControlRow> table) {
  std::cout << '[';
  const char* separator = "";
  for (const quillix::ControlRow& row : table) {
    if (row.action == quillix::FaceAction::None || row.accessibleName.empty()) continue;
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
