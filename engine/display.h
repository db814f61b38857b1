// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace quillix {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The display label's model: the text is both the number being typed and the result shown.
struct Display {
  std::string text;
  bool visible = true;
  Rgb textColour{};  // black, the default label text colour
  friend bool operator==(const Display&, const Display&) = default;
};

}  // namespace quillix
