/*
 * Describes the splash window as constant data: its client size, its caption, and three controls
 * listed top-most first, two hotspots over one full-window picture. Each hotspot row names the
 * action a click runs, a glove pointer, an accessible name and a tooltip.
 */
#pragma once

#include <array>
#include <string_view>

#include "face_types.h"

namespace quillix::splash {

// The picture's rect below is 600 wide, 2 px more than this client width.
inline constexpr int kClientWidth = 598;
inline constexpr int kClientHeight = 400;
inline constexpr std::string_view kCaption = "Form1";

// The splash window's controls, top-most first.
inline constexpr std::array SplashTable = {
    ControlRow{.name = "Label2",
               .kind = ControlKind::Hotspot,
               .rect = {304, 344, 129, 49},
               .caption = "Quit",
               .action = FaceAction::Quit,
               .pointer = PointerShape::Glove,
               .accessibleName = "quit",
               .toolTip = "Quit Quillix"},
    ControlRow{.name = "Label1",
               .kind = ControlKind::Hotspot,
               .rect = {160, 344, 129, 49},
               .caption = "Start",
               .action = FaceAction::Start,
               .pointer = PointerShape::Glove,
               .accessibleName = "start",
               .toolTip = "Open the calculator"},
    ControlRow{.name = "Image1",
               .kind = ControlKind::Picture,
               .rect = {0, 0, 600, 400},
               .picture = "SplashFace"},
};

}  // namespace quillix::splash
