// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "face_types.h"

namespace quillix::splash {

inline constexpr int kClientWidth = 598;
inline constexpr int kClientHeight = 400;
inline constexpr std::string_view kCaption = "Form1";

// The splash window's controls, top-most first.
inline constexpr std::array SplashTable = {
    SplashRow{
        {.name = "Label2",
         .kind = ControlKind::Hotspot,
         .rect = {304, 344, 129, 49},
         .caption = "Quit",
         .pointer = PointerShape::Glove,
         .accessibleName = "quit",
         .toolTip = "Quit Quillix",
         .painted = PaintedKey{{"SplashFace"}, KeyLook::SplashButton, 305.5, 346.5, 127, 45.5}},
        SplashAction::Quit},
    SplashRow{
        {.name = "Label1",
         .kind = ControlKind::Hotspot,
         .rect = {160, 344, 129, 49},
         .caption = "Start",
         .pointer = PointerShape::Glove,
         .accessibleName = "start",
         .toolTip = "Open the calculator",
         .painted = PaintedKey{{"SplashFace"}, KeyLook::SplashButton, 161.5, 346.5, 127, 45.5}},
        SplashAction::Start},
    SplashRow{{.name = "Image1",
               .kind = ControlKind::Picture,
               .rect = {0, 0, 600, 400},
               .picture = "SplashFace"}},
};

}  // namespace quillix::splash
