// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "face_types.h"

namespace quillix::splash {

// The splash client area's width in pixels; Image1's rectangle is 600 wide, so its right 2 columns
// (598 and 599) lie past the client edge and no click can reach them.
inline constexpr int kClientWidth = 598;
// The client height matches Image1's 400 rows; the Start and Quit hotspots cover rows 344 to 392,
// inside it.
inline constexpr int kClientHeight = 400;
// The window title, the same text as face::kCaption, so both windows carry one caption.
inline constexpr std::string_view kCaption = "Form1";

// The splash window's controls, top-most first.
inline constexpr std::array SplashTable = {
    SplashRow{
        {.name = "Label2",
         .kind =
             HotspotLook{
                 .caption = "Quit",
                 .painted =
                     PaintedKey{{"SplashFace"}, KeyLook::SplashButton, 305.5, 346.5, 127, 45.5}},
         .rect = {304, 344, 129, 49},
         .pointer = PointerShape::Glove,
         .accessibleName = "quit",
         .toolTip = "Quit Quillix"},
        SplashAction::Quit},
    SplashRow{
        {.name = "Label1",
         .kind =
             HotspotLook{
                 .caption = "Start",
                 .painted =
                     PaintedKey{{"SplashFace"}, KeyLook::SplashButton, 161.5, 346.5, 127, 45.5}},
         .rect = {160, 344, 129, 49},
         .pointer = PointerShape::Glove,
         .accessibleName = "start",
         .toolTip = "Open the calculator"},
        SplashAction::Start},
    SplashRow{
        {.name = "Image1", .kind = PictureLook{.asset = "SplashFace"}, .rect = {0, 0, 600, 400}}},
};

}  // namespace quillix::splash
