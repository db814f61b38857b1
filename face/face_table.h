// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "face_lookup.h"
#include "face_types.h"

namespace quillix::face {

// The names the window addresses at run time.
inline constexpr std::string_view kDigital = "digital";
inline constexpr std::string_view kLogo = "Image4";
inline constexpr std::string_view kAboutText = "Label49";
inline constexpr std::string_view kThirdTip = "Label48";
inline constexpr std::string_view kSecondTip = "Label47";
inline constexpr std::string_view kFirstTip = "Label46";
inline constexpr std::string_view kTipPanel = "Image3";
inline constexpr std::string_view kAboutPanel = "Image2";
inline constexpr std::string_view kBackground = "Image1";

// The panels and what lies on them, hidden at start: Tips and About hide every one of them
// before they show their own, and Exit hides them all.
inline constexpr std::array kOverlays = {kAboutPanel, kTipPanel,  kFirstTip, kSecondTip,
                                         kThirdTip,   kAboutText, kLogo};
// The tips, shown one at a time over kTipPanel in this order, again from the first after the
// last.
inline constexpr std::array kTips = {kFirstTip, kSecondTip, kThirdTip};

inline constexpr Rgb kPink{255, 128, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};

inline constexpr int kClientWidth = 599;
inline constexpr int kClientHeight = 399;
inline constexpr std::string_view kCaption = "Form1";

// The panel texts are spelt as they were written ("diplayed", "calulator", "porgram"): leave them.
inline constexpr std::string_view kFirstTipText =
    "I2B : Converts Integer to Binary     I2O : Converts Integer to Octal      "
    "I2H : Converts Integer to Hexadecimal.                                  "
    "n! : Calculates the factorial";
inline constexpr std::string_view kSecondTipText =
    "The Font of numbers diplayed in the calulator can be changed by clicking on the font "
    "button.";
inline constexpr std::string_view kThirdTipText =
    "You can exit the program by several ways:                                 "
    "1) Click on close.                           2) Click on Quit.";
inline constexpr std::string_view kAboutTextText =
    "This porgram was programmed and designed by Velmar Orstin."
    "                                         "
    "E-mail : vo@quillix.example  Webpage :                                     "
    "www.quillix.example";

namespace detail {

constexpr MainRow Picture(std::string_view name, Rect rect, bool shown, std::string_view picture,
                          MainRow::Action action = {}, bool scale = false) {
  return {{.name = name,
           .kind = PictureLook{.asset = picture, .scaled = scale},
           .rect = rect,
           .shownAtStart = shown},
          action};
}

constexpr MainRow PanelText(std::string_view name, Rect rect, std::string_view text) {
  return {{.name = name, .kind = TextLook{.text = text}, .rect = rect, .shownAtStart = false}};
}

// Where the keys are painted on the calculator's face, in its pixels. Each key lies under its
// hotspot with at most its outer 3 pixels outside it; where an even grid and the hotspots
// disagree, the hotspots win: the Menus ovals stand 3 px left of their column (the Tips hotspot
// ends at x 72), the fourth row of ovals 2 px higher (the I2H hotspot ends at y 264), the
// scientific bay's rows 2 px higher than an even grid from y 120 would put them (ln ends at
// 152, y at 192), and the key pad's second row is bound by the 6 (256..288) and the 4 beside
// it (264..296).
constexpr PaintedKey MenusOval(double y) {
  return {{"MainFace"}, KeyLook::MenusOval, 28, y, 49, 15};
}
constexpr PaintedKey AdvancedOval(double y) {
  return {{"MainFace"}, KeyLook::AdvancedOval, 101, y, 49, 15};
}
constexpr PaintedKey ScienceOval(double x, double y) {
  return {{"MainFace"}, KeyLook::ScienceOval, x, y, 47, 17};
}
constexpr PaintedKey PadKey(double x, double y, double w = 41) {
  return {{"MainFace"}, KeyLook::PadKey, x, y, w, 29};
}
// One Exit oval on each panel, under the two hotspots that together cover it.
constexpr PaintedKey kExitOval{{"AboutPanel", "TipPanel"}, KeyLook::ExitOval, 114, 294, 144, 84};

// An invisible click area over a painted key or oval: `caption` is what is painted on it.
constexpr MainRow Spot(std::string_view name, Rect rect, PaintedKey painted,
                       std::string_view caption, MainRow::Action action, std::string_view spoken,
                       std::string_view tip) {
  return {{.name = name,
           .kind = HotspotLook{.caption = caption, .painted = painted},
           .rect = rect,
           .accessibleName = spoken,
           .toolTip = tip},
          action};
}

constexpr MainRow Button(std::string_view name, Rect rect, std::string_view caption,
                         MainRow::Action action, Rgb background, std::string_view spoken,
                         std::string_view tip) {
  return {{.name = name,
           .kind = ButtonLook{.caption = caption, .background = background, .textColour = kBlue},
           .rect = rect,
           .pointer = PointerShape::Hand,
           .accessibleName = spoken,
           .toolTip = tip},
          action};
}

}  // namespace detail

// Every control of the calculator window, top-most first: each paints over those after it,
// and a click goes to the first shown control that holds the point.
inline constexpr auto FaceTable = [] {
  using namespace detail;
  using enum MainAction;
  using enum KeyId;
  return std::array{
      Picture(kLogo, {400, 64, 177, 84}, false, "MakerLogo", {}, true),
      PanelText(kAboutText, {408, 176, 161, 97}, kAboutTextText),
      PanelText(kThirdTip, {408, 56, 161, 81}, kThirdTipText),
      PanelText(kSecondTip, {416, 56, 161, 49}, kSecondTipText),
      PanelText(kFirstTip, {416, 56, 161, 81}, kFirstTipText),
      Spot("Label40", {96, 280, 57, 17}, AdvancedOval(279), "B2I", FromBinary, "binary to integer",
           "Binary to integer: reads the binary digits on the display as a whole number"),
      Spot("Label4", {96, 248, 57, 17}, AdvancedOval(252), "I2H", ToHex, "integer to hexadecimal",
           "Integer to hexadecimal"),
      Spot("Label3", {96, 224, 57, 17}, AdvancedOval(228), "I2O", ToOctal, "integer to octal",
           "Integer to octal"),
      Spot("Label1", {96, 168, 57, 25}, AdvancedOval(175), "n!", Factorial, "factorial",
           "Factorial of the number on the display"),
      Spot("Label45", {32, 280, 49, 25}, MenusOval(279), "About", About, "about", "About Quillix"),
      Spot("Label44", {24, 248, 49, 25}, MenusOval(252), "Tips", Tips, "tips", "Show the next tip"),
      Spot("Label43", {32, 224, 49, 25}, MenusOval(228), "CE", ClearEntry,
           "clear entry, control panel", "Clear the display"),
      Spot("Label42", {24, 200, 57, 17}, MenusOval(204), "Font", Font, "display colour",
           "Choose the colour of the display's numbers"),
      Spot("Label41", {24, 176, 57, 17}, MenusOval(175), "Close", Close, "close", "Quit Quillix"),
      Spot("Label2", {96, 200, 57, 17}, AdvancedOval(204), "I2B", ToBinary, "integer to binary",
           "Integer to binary"),
      Spot("Label39", {512, 312, 33, 73}, kExitOval, "Exit", ExitPanel, "exit panel",
           "Close the panel"),
      Spot("Label38", {536, 296, 49, 89}, kExitOval, "Exit", ExitPanel, "exit panel, right part",
           "Close the panel"),
      Button("Label37", {352, 96, 24, 13}, "Quit", Quit, kPink, "quit", "Quit Quillix"),
      Button("Label32", {272, 96, 34, 13}, "Call X", RecallX, kPink, "recall X",
             "Recall memory X and make it the first operand"),
      Button("Label36", {312, 96, 34, 13}, "Call Y", RecallY, kRed, "recall Y",
             "Recall memory Y and make it the first operand"),
      MainRow{{.name = kDigital,
               .kind = DisplayLook{},
               .rect = {200, 56, 177, 33},
               .accessibleName = "display"}},
      Spot("Label29", {248, 264, 41, 33}, PadKey(248, 261), "5", Digit5, "5", "Five"),
      Button("Label30", {208, 96, 19, 13}, "ON", OnOff, kPink, "on off",
             "Switch the display off or on; either way it is cleared"),
      Button("Label31", {232, 96, 33, 13}, "  CE  ", ClearEntry, kRed, "clear entry",
             "Clear the display"),
      Spot("Label26", {280, 352, 17, 33}, PadKey(278, 351, 20), "/", Divide, "divide", "Divide"),
      Spot("Label35", {248, 352, 17, 33}, PadKey(246, 351, 20), ".", Point, "point",
           "Decimal point"),
      Spot("Label34", {304, 352, 81, 33}, PadKey(305, 351, 80), "=", Equals, "equals",
           "Equals; press again to repeat the last operation"),
      Spot("Label28", {344, 304, 41, 33}, PadKey(344, 306), "+", Add, "plus", "Add"),
      Spot("Label27", {344, 264, 41, 33}, PadKey(344, 261), "\u2212", Subtract, "minus",
           "Subtract"),
      Spot("Label33", {344, 216, 41, 33}, PadKey(344, 216), "x", Multiply, "times", "Multiply"),
      Spot("Label25", {296, 216, 41, 33}, PadKey(296, 216), "9", Digit9, "9", "Nine"),
      Spot("Label24", {248, 216, 41, 33}, PadKey(248, 216), "8", Digit8, "8", "Eight"),
      Spot("Label23", {200, 216, 41, 33}, PadKey(200, 216), "7", Digit7, "7", "Seven"),
      Spot("Label22", {296, 256, 41, 33}, PadKey(296, 261), "6", Digit6, "6", "Six"),
      Spot("Label21", {200, 264, 41, 33}, PadKey(200, 261), "4", Digit4, "4", "Four"),
      Spot("Label20", {296, 304, 41, 33}, PadKey(296, 306), "3", Digit3, "3", "Three"),
      Spot("Label19", {248, 304, 41, 33}, PadKey(248, 306), "2", Digit2, "2", "Two"),
      Spot("Label18", {200, 304, 41, 33}, PadKey(200, 306), "1", Digit1, "1", "One"),
      Spot("Label17", {200, 352, 41, 33}, PadKey(200, 351), "0", Digit0, "0", "Zero"),
      Spot("Label16", {320, 176, 49, 17}, ScienceOval(316, 178), "y", StoreY, "store Y",
           "Store the display, rounded to a whole number, in memory Y"),
      Spot("Label15", {264, 176, 49, 17}, ScienceOval(266, 178), "x", StoreX, "store X",
           "Store the display in memory X"),
      Spot("Label14", {216, 176, 49, 17}, ScienceOval(216, 178), "^-1", Atan, "arctangent",
           "Arctangent, in radians"),
      Spot("Label13", {312, 160, 49, 17}, ScienceOval(316, 158), "1/x", Reciprocal, "reciprocal",
           "Reciprocal: 1 divided by the display"),
      Spot("Label12", {264, 160, 49, 17}, ScienceOval(266, 158), "^10", TenthPower, "tenth power",
           "Tenth power: the display raised to the power 10"),
      Spot("Label11", {216, 160, 49, 17}, ScienceOval(216, 158), "Log", Log, "logarithm base 10",
           "Common logarithm (base 10)"),
      Spot("Label10", {312, 136, 49, 17}, ScienceOval(316, 138), "x^y", Power, "x to the power y",
           "Power: press, type the exponent, then equals"),
      Spot("Label9", {264, 136, 49, 17}, ScienceOval(266, 138), "e", Exp, "e to the x",
           "Exponential: e raised to the display"),
      Spot("Label8", {216, 136, 49, 17}, ScienceOval(216, 138), "ln", Ln, "natural logarithm",
           "Natural logarithm"),
      Spot("Label7", {320, 120, 49, 17}, ScienceOval(316, 118), "tan", Tan, "tangent",
           "Tangent, in radians"),
      Spot("Label6", {264, 120, 49, 17}, ScienceOval(266, 118), "cos", Cos, "cosine",
           "Cosine, in radians"),
      Spot("Label5", {216, 120, 49, 17}, ScienceOval(216, 118), "sin", Sin, "sine",
           "Sine, in radians"),
      Picture(kTipPanel, {400, 8, 185, 379}, false, "TipPanel"),
      Picture(kAboutPanel, {400, 8, 185, 379}, false, "AboutPanel"),
      Picture(kBackground, {0, 0, 600, 400}, true, "MainFace", ExitPanel),
  };
}();

static_assert(std::ranges::none_of(kOverlays,
                                   [](std::string_view name) {
                                     return RowNamed(FaceTable, name).shownAtStart;
                                   }),
              "an overlay shows before Tips or About is clicked");

// Every key has a control that presses it: a KeyId added without its row stops the build here.
static_assert(std::ranges::all_of(kAllKeys,
                                  [](KeyId key) {
                                    return std::ranges::any_of(
                                        FaceTable,
                                        [key](const MainRow& row) { return row.Key() == key; });
                                  }),
              "a KeyId has no row in FaceTable that presses it");

// The blocks of the face a screen reader reads one after the other, in that order: the
// calculator's body, then the control panel on its left, then the panels' side on its right.
// Each acting control belongs to the block holding the centre of its rectangle.
inline constexpr std::array kReadingAreas = {
    Rect{187, 0, 205, kClientHeight},
    Rect{0, 0, 187, kClientHeight},
    Rect{392, 0, kClientWidth - 392, kClientHeight},
};

static_assert(std::ranges::all_of(FaceTable,
                                  [](const MainRow& row) {
                                    return !row.Acts() || row.accessibleName.empty() ||
                                           ReadingAreaOf(kReadingAreas, row.rect) >= 0;
                                  }),
              "a control a screen reader reads lies in no reading area");

}  // namespace quillix::face
