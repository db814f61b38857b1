// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace quillix::face {

// A font of the calculator window's texts. The fonts were chosen when the face was drawn and
// are only named, never searched for at start (ui/face_fonts.h says why); a machine without
// the faces fails the window tests that measure every caption and text in the font it really
// resolves to.
struct FontRow {
  std::array<std::string_view, 2> families;  // in order of preference; "" after the last
  int pixelSize;  // at 96 dots per inch, whatever the screen's logical resolution
  int weight;     // 400 regular, 700 bold
  // The Debian package that brings the last family, which the program's package depends on
  // and every build machine installs (scripts/install-deps and packaging/CMakeLists.txt read
  // the names from here).
  std::string_view package;
};

// The button labels: the face the captions were laid out in, bold at 8.25 points of 96 dots per
// inch (11 pixels), and where a machine lacks it DejaVu Sans Condensed Bold at the same size,
// the first common sans face in which every caption fits its rectangle at full size.
inline constexpr FontRow kButtonFont{
    {"MS Sans Serif", "DejaVu Sans Condensed"}, 11, 700, "fonts-dejavu-extra"};
// The display: Nimbus Sans at 11 pixels (about 8 points); a number too long for it shrinks.
inline constexpr FontRow kDisplayFont{{"Nimbus Sans", ""}, 11, 400, "fonts-urw-base35"};
// The panel texts: Nimbus Sans at 11 pixels, in which every panel text, wrapped, fits its
// rectangle.
inline constexpr FontRow kPanelTextFont{{"Nimbus Sans", ""}, 11, 400, "fonts-urw-base35"};

}  // namespace quillix::face
