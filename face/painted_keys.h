// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

// The looks of the painted keys. Which key is painted where is part of each control's row in
// face_table.h and splash_table.h.
namespace quillix {

enum class KeyLook {
  MenusOval,     // red oval with a light blue caption, control panel's left column
  AdvancedOval,  // red oval with a green caption, control panel's right column
  ScienceOval,   // red oval with a bold blue caption, the scientific bay
  PadKey,        // grey bevelled key with a shadow under it, the key pad
  ExitOval,      // blue oval cut by the right edge of a panel
  SplashButton,  // white rounded button of the splash window
};

// Where a key is painted under its hotspot, in the pictures' own pixels: the painter draws
// it there, and a held key darkens within the same outline, so the two always agree.
struct PaintedKey {
  // The pictures the key is painted on: one, or both panels for the Exit oval.
  std::array<std::string_view, 2> pictures = {};
  KeyLook look = KeyLook::PadKey;
  // The key's face (a pad key's shadow lies outside it).
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  constexpr bool IsOn(std::string_view picture) const {
    return !picture.empty() && (pictures[0] == picture || pictures[1] == picture);
  }
};

constexpr bool IsOval(KeyLook look) {
  switch (look) {
    case KeyLook::MenusOval:
    case KeyLook::AdvancedOval:
    case KeyLook::ScienceOval:
    case KeyLook::ExitOval:
      return true;
    case KeyLook::PadKey:
    case KeyLook::SplashButton:
      break;
  }
  return false;
}

// The corner radius of a key that is not an oval.
constexpr double CornerRadius(KeyLook look) { return look == KeyLook::SplashButton ? 10.0 : 4.0; }

}  // namespace quillix
