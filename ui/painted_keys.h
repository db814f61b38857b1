#pragma once

#include <array>
#include <string_view>

// Where each key is painted on the pictures, and its outline: the painter draws the keys from
// these rows, and a pressed key is darkened within the same outline, so the two always agree.
namespace quillix {

enum class KeyLook {
  MenusOval,     // red oval with a light blue caption, control panel's left column
  AdvancedOval,  // red oval with a green caption, control panel's right column
  ScienceOval,   // red oval with a bold blue caption, the scientific bay
  PadKey,        // grey bevelled key with a shadow under it, the key pad
  ExitOval,      // blue oval cut by the right edge of a panel
  SplashButton,  // white rounded button of the splash window
};

struct PaintedKey {
  std::string_view hotspot;  // the control a click on the key reaches
  std::string_view picture;  // the picture asset the key is painted on
  KeyLook look;
  // The key's face (a pad key's shadow lies outside it), in the picture's own pixels.
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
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

namespace quillix::face {

// The calculator's keys. Each lies under its hotspot with at most its outer 3 pixels
// outside it; where an even grid and the hotspots disagree, the hotspots win: the Menus
// ovals stand 3 px left of their column (the Tips hotspot ends at x 72), the fourth row
// of ovals 2 px higher (the I2H hotspot ends at y 264), the scientific bay's rows 2 px
// higher than an even grid from y 120 would put them (ln ends at 152, y at 192), and the
// key pad's second row is bound by the 6 (256..288) and the 4 beside it (264..296).
inline constexpr std::array PaintedKeys = {
    PaintedKey{"Label41", "MainFace", KeyLook::MenusOval, 28, 175, 49, 15},      // Close
    PaintedKey{"Label42", "MainFace", KeyLook::MenusOval, 28, 204, 49, 15},      // Font
    PaintedKey{"Label43", "MainFace", KeyLook::MenusOval, 28, 228, 49, 15},      // CE
    PaintedKey{"Label44", "MainFace", KeyLook::MenusOval, 28, 252, 49, 15},      // Tips
    PaintedKey{"Label45", "MainFace", KeyLook::MenusOval, 28, 279, 49, 15},      // About
    PaintedKey{"Label1", "MainFace", KeyLook::AdvancedOval, 101, 175, 49, 15},   // n!
    PaintedKey{"Label2", "MainFace", KeyLook::AdvancedOval, 101, 204, 49, 15},   // I2B
    PaintedKey{"Label3", "MainFace", KeyLook::AdvancedOval, 101, 228, 49, 15},   // I2O
    PaintedKey{"Label4", "MainFace", KeyLook::AdvancedOval, 101, 252, 49, 15},   // I2H
    PaintedKey{"Label40", "MainFace", KeyLook::AdvancedOval, 101, 279, 49, 15},  // B2I

    PaintedKey{"Label5", "MainFace", KeyLook::ScienceOval, 216, 118, 47, 17},   // sin
    PaintedKey{"Label6", "MainFace", KeyLook::ScienceOval, 266, 118, 47, 17},   // cos
    PaintedKey{"Label7", "MainFace", KeyLook::ScienceOval, 316, 118, 47, 17},   // tan
    PaintedKey{"Label8", "MainFace", KeyLook::ScienceOval, 216, 138, 47, 17},   // ln
    PaintedKey{"Label9", "MainFace", KeyLook::ScienceOval, 266, 138, 47, 17},   // e
    PaintedKey{"Label10", "MainFace", KeyLook::ScienceOval, 316, 138, 47, 17},  // x^y
    PaintedKey{"Label11", "MainFace", KeyLook::ScienceOval, 216, 158, 47, 17},  // Log
    PaintedKey{"Label12", "MainFace", KeyLook::ScienceOval, 266, 158, 47, 17},  // ^10
    PaintedKey{"Label13", "MainFace", KeyLook::ScienceOval, 316, 158, 47, 17},  // 1/x
    PaintedKey{"Label14", "MainFace", KeyLook::ScienceOval, 216, 178, 47, 17},  // ^-1
    PaintedKey{"Label15", "MainFace", KeyLook::ScienceOval, 266, 178, 47, 17},  // x
    PaintedKey{"Label16", "MainFace", KeyLook::ScienceOval, 316, 178, 47, 17},  // y

    PaintedKey{"Label23", "MainFace", KeyLook::PadKey, 200, 216, 41, 29},  // 7
    PaintedKey{"Label24", "MainFace", KeyLook::PadKey, 248, 216, 41, 29},  // 8
    PaintedKey{"Label25", "MainFace", KeyLook::PadKey, 296, 216, 41, 29},  // 9
    PaintedKey{"Label33", "MainFace", KeyLook::PadKey, 344, 216, 41, 29},  // x
    PaintedKey{"Label21", "MainFace", KeyLook::PadKey, 200, 261, 41, 29},  // 4
    PaintedKey{"Label29", "MainFace", KeyLook::PadKey, 248, 261, 41, 29},  // 5
    PaintedKey{"Label22", "MainFace", KeyLook::PadKey, 296, 261, 41, 29},  // 6
    PaintedKey{"Label27", "MainFace", KeyLook::PadKey, 344, 261, 41, 29},  // −
    PaintedKey{"Label18", "MainFace", KeyLook::PadKey, 200, 306, 41, 29},  // 1
    PaintedKey{"Label19", "MainFace", KeyLook::PadKey, 248, 306, 41, 29},  // 2
    PaintedKey{"Label20", "MainFace", KeyLook::PadKey, 296, 306, 41, 29},  // 3
    PaintedKey{"Label28", "MainFace", KeyLook::PadKey, 344, 306, 41, 29},  // +
    PaintedKey{"Label17", "MainFace", KeyLook::PadKey, 200, 351, 41, 29},  // 0
    PaintedKey{"Label35", "MainFace", KeyLook::PadKey, 246, 351, 20, 29},  // .
    PaintedKey{"Label26", "MainFace", KeyLook::PadKey, 278, 351, 20, 29},  // /
    PaintedKey{"Label34", "MainFace", KeyLook::PadKey, 305, 351, 80, 29},  // =

    // One Exit oval on each panel, under the two hotspots that together cover it.
    PaintedKey{"Label38", "AboutPanel", KeyLook::ExitOval, 114, 294, 144, 84},
    PaintedKey{"Label39", "AboutPanel", KeyLook::ExitOval, 114, 294, 144, 84},
    PaintedKey{"Label38", "TipPanel", KeyLook::ExitOval, 114, 294, 144, 84},
    PaintedKey{"Label39", "TipPanel", KeyLook::ExitOval, 114, 294, 144, 84},
};

}  // namespace quillix::face

namespace quillix::splash {

inline constexpr std::array PaintedKeys = {
    PaintedKey{"Label1", "SplashFace", KeyLook::SplashButton, 161.5, 346.5, 127, 45.5},  // Start
    PaintedKey{"Label2", "SplashFace", KeyLook::SplashButton, 305.5, 346.5, 127, 45.5},  // Quit
};

}  // namespace quillix::splash
