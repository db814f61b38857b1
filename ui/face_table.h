/*
 * Holds, as compile-time constants, everything the calculator window is built from: the names it
 * looks controls up by, colours, the button font size, client size and caption, the panel texts,
 * and FaceTable with one ControlRow per control. The helpers in detail fill the fields each kind
 * of control uses and leave the rest at ControlRow's defaults. FaceTable lists rows top-most
 * first, so HitTest walks it from the front and an earlier shown row takes the click over a later
 * one. The full-size background Image1 comes last and takes, as ExitPanel, every click that
 * nothing else takes.
 */
#pragma once

#include <array>
#include <string_view>

#include "face_types.h"

namespace quillix::face {

// The names the window addresses at run time.
inline constexpr std::string_view kDigital = "digital";
// Each name must equal a row's name in FaceTable, which repeats it as a literal: kLogo and the
// first row both read "Image4", so renaming one alone breaks the match.
inline constexpr std::string_view kLogo = "Image4";
inline constexpr std::string_view kAboutText = "Label49";
inline constexpr std::string_view kThirdTip = "Label48";
inline constexpr std::string_view kSecondTip = "Label47";
inline constexpr std::string_view kFirstTip = "Label46";
// The tip and about panels share the rectangle {400, 8, 185, 379} and both start hidden. The panel
// texts and the logo, listed earlier, paint over whichever panel is shown.
inline constexpr std::string_view kTipPanel = "Image3";
inline constexpr std::string_view kAboutPanel = "Image2";
inline constexpr std::string_view kBackground = "Image1";

// Button backgrounds; detail::Button gives every button kBlue text.
inline constexpr Rgb kPink{255, 128, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// The button labels' font: requested by name, with the fallback face_fonts.cpp names.
inline constexpr std::string_view kButtonFontFamily = "MS Sans Serif";
// 8.25 points at 96 dots per inch is 8.25 × 96 / 72 = 11 pixels.
inline constexpr double kButtonFontPoints = 8.25;
inline constexpr int kButtonFontWeight = 700;

// Every Rect in FaceTable is in this client area's pixels.
inline constexpr int kClientWidth = 599;
inline constexpr int kClientHeight = 399;
// This is the title the table gives. WindowNames in face_window.h adds the object and accessible
// names, because this caption alone names nothing useful.
inline constexpr std::string_view kCaption = "Form1";

// Texts of the hidden panel labels Label46 to Label49, each built by PanelText below.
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

// Builds a picture row whose action defaults to None. Only the logo passes scale as true, so it is
// stretched to its rectangle instead of drawn at the picture's own size.
constexpr ControlRow Picture(std::string_view name, Rect rect, bool shown, std::string_view picture,
                             FaceAction action = FaceAction::None, bool scale = false) {
  // Designated initialisers must follow ControlRow's member order or the build fails. Each member
  // left out keeps its default, so a picture keeps the arrow pointer and has no accessible name.
  return {.name = name,
          .kind = ControlKind::Picture,
          .rect = rect,
          .shownAtStart = shown,
          .action = action,
          .picture = picture,
          .scalePicture = scale};
}

// Panel texts always start hidden and act on nothing. Their text goes in caption, which ControlRow
// uses as a text label's text.
constexpr ControlRow PanelText(std::string_view name, Rect rect, std::string_view text) {
  return {.name = name,
          .kind = ControlKind::TextLabel,
          .rect = rect,
          .shownAtStart = false,
          .caption = text};
}

// Builds a hotspot over a key painted on the face. Because the action is Key, the key it carries
// counts. It keeps the arrow pointer.
constexpr ControlRow KeySpot(std::string_view name, Rect rect, std::string_view painted, KeyId key,
                             std::string_view spoken, std::string_view tip) {
  return {.name = name,
          .kind = ControlKind::Hotspot,
          .rect = rect,
          .caption = painted,
          .action = FaceAction::Key,
          .key = key,
          .accessibleName = spoken,
          .toolTip = tip};
}

// Like KeySpot, but for a window action. Key stays at its Digit0 default, which counts only when
// the action is Key.
constexpr ControlRow ActionSpot(std::string_view name, Rect rect, std::string_view painted,
                                FaceAction action, std::string_view spoken, std::string_view tip) {
  return {.name = name,
          .kind = ControlKind::Hotspot,
          .rect = rect,
          .caption = painted,
          .action = action,
          .accessibleName = spoken,
          .toolTip = tip};
}

// Every button label gets the hand pointer and blue text; only caption, action, key and background
// vary. The Quit row still passes Digit0 as its key, which counts only when the action is Key.
constexpr ControlRow Button(std::string_view name, Rect rect, std::string_view caption,
                            FaceAction action, KeyId key, Rgb background, std::string_view spoken,
                            std::string_view tip) {
  return {.name = name,
          .kind = ControlKind::ButtonLabel,
          .rect = rect,
          .caption = caption,
          .action = action,
          .key = key,
          .pointer = PointerShape::Hand,
          .background = background,
          .textColour = kBlue,
          .accessibleName = spoken,
          .toolTip = tip};
}

}  // namespace detail

// Every control of the calculator window, top-most first: each paints over those after it,
// and a click goes to the first shown control that holds the point.
inline constexpr auto FaceTable = [] {
  using namespace detail;
  using enum FaceAction;
  // std::array deduces the element type and count from the rows, so adding a row needs no size
  // change. At start, a click at (210, 230) passes no earlier shown row that holds it and lands on
  // Label23, the 7 key, which covers x 200–240 and y 216–248.
  return std::array{
      Picture("Image4", {400, 64, 177, 84}, false, "MakerLogo", None, true),
      PanelText("Label49", {408, 176, 161, 97}, kAboutTextText),
      PanelText("Label48", {408, 56, 161, 81}, kThirdTipText),
      PanelText("Label47", {416, 56, 161, 49}, kSecondTipText),
      PanelText("Label46", {416, 56, 161, 81}, kFirstTipText),
      KeySpot("Label40", {96, 280, 57, 17}, "B2I", KeyId::FromBinary, "binary to integer",
              "Binary to integer: reads the binary digits on the display as a whole number"),
      KeySpot("Label4", {96, 248, 57, 17}, "I2H", KeyId::ToHex, "integer to hexadecimal",
              "Integer to hexadecimal"),
      KeySpot("Label3", {96, 224, 57, 17}, "I2O", KeyId::ToOctal, "integer to octal",
              "Integer to octal"),
      KeySpot("Label1", {96, 168, 57, 25}, "n!", KeyId::Factorial, "factorial",
              "Factorial of the number on the display"),
      ActionSpot("Label45", {32, 280, 49, 25}, "About", About, "about", "About Quillix"),
      ActionSpot("Label44", {24, 248, 49, 25}, "Tips", Tips, "tips", "Show the next tip"),
      KeySpot("Label43", {32, 224, 49, 25}, "CE", KeyId::ClearEntry, "clear entry, control panel",
              "Clear the display"),
      ActionSpot("Label42", {24, 200, 57, 17}, "Font", Font, "display colour",
                 "Choose the colour of the display's numbers"),
      ActionSpot("Label41", {24, 176, 57, 17}, "Close", Close, "close", "Quit Quillix"),
      KeySpot("Label2", {96, 200, 57, 17}, "I2B", KeyId::ToBinary, "integer to binary",
              "Integer to binary"),
      ActionSpot("Label39", {512, 312, 33, 73}, "Exit", ExitPanel, "exit panel", "Close the panel"),
      ActionSpot("Label38", {536, 296, 49, 89}, "Exit", ExitPanel, "exit panel, right part",
                 "Close the panel"),
      Button("Label37", {352, 96, 24, 13}, "Quit", Quit, KeyId::Digit0, kPink, "quit",
             "Quit Quillix"),
      Button("Label32", {272, 96, 34, 13}, "Call X", Key, KeyId::RecallX, kPink, "recall X",
             "Recall memory X and make it the first operand"),
      Button("Label36", {312, 96, 34, 13}, "Call Y", Key, KeyId::RecallY, kRed, "recall Y",
             "Recall memory Y and make it the first operand"),
      ControlRow{.name = "digital",
                 .kind = ControlKind::DisplayLabel,
                 .rect = {200, 56, 177, 33},
                 .accessibleName = "display"},
      KeySpot("Label29", {248, 264, 41, 33}, "5", KeyId::Digit5, "5", "Five"),
      Button("Label30", {208, 96, 19, 13}, "ON", Key, KeyId::OnOff, kPink, "on off",
             "Switch the display off or on; either way it is cleared"),
      Button("Label31", {232, 96, 33, 13}, "  CE  ", Key, KeyId::ClearEntry, kRed, "clear entry",
             "Clear the display"),
      KeySpot("Label26", {280, 352, 17, 33}, "/", KeyId::Divide, "divide", "Divide"),
      KeySpot("Label35", {248, 352, 17, 33}, ".", KeyId::Point, "point", "Decimal point"),
      KeySpot("Label34", {304, 352, 81, 33}, "=", KeyId::Equals, "equals",
              "Equals; press again to repeat the last operation"),
      KeySpot("Label28", {344, 304, 41, 33}, "+", KeyId::Add, "plus", "Add"),
      KeySpot("Label27", {344, 264, 41, 33}, "\u2212", KeyId::Subtract, "minus", "Subtract"),
      KeySpot("Label33", {344, 216, 41, 33}, "x", KeyId::Multiply, "times", "Multiply"),
      KeySpot("Label25", {296, 216, 41, 33}, "9", KeyId::Digit9, "9", "Nine"),
      KeySpot("Label24", {248, 216, 41, 33}, "8", KeyId::Digit8, "8", "Eight"),
      KeySpot("Label23", {200, 216, 41, 33}, "7", KeyId::Digit7, "7", "Seven"),
      KeySpot("Label22", {296, 256, 41, 33}, "6", KeyId::Digit6, "6", "Six"),
      KeySpot("Label21", {200, 264, 41, 33}, "4", KeyId::Digit4, "4", "Four"),
      KeySpot("Label20", {296, 304, 41, 33}, "3", KeyId::Digit3, "3", "Three"),
      KeySpot("Label19", {248, 304, 41, 33}, "2", KeyId::Digit2, "2", "Two"),
      KeySpot("Label18", {200, 304, 41, 33}, "1", KeyId::Digit1, "1", "One"),
      KeySpot("Label17", {200, 352, 41, 33}, "0", KeyId::Digit0, "0", "Zero"),
      KeySpot("Label16", {320, 176, 49, 17}, "y", KeyId::StoreY, "store Y",
              "Store the display, rounded to a whole number, in memory Y"),
      KeySpot("Label15", {264, 176, 49, 17}, "x", KeyId::StoreX, "store X",
              "Store the display in memory X"),
      KeySpot("Label14", {216, 176, 49, 17}, "^-1", KeyId::Atan, "arctangent",
              "Arctangent, in radians"),
      KeySpot("Label13", {312, 160, 49, 17}, "1/x", KeyId::Reciprocal, "reciprocal",
              "Reciprocal: 1 divided by the display"),
      KeySpot("Label12", {264, 160, 49, 17}, "^10", KeyId::TenthPower, "tenth power",
              "Tenth power: the display raised to the power 10"),
      KeySpot("Label11", {216, 160, 49, 17}, "Log", KeyId::Log, "logarithm base 10",
              "Common logarithm (base 10)"),
      KeySpot("Label10", {312, 136, 49, 17}, "x^y", KeyId::Power, "x to the power y",
              "Power: press, type the exponent, then equals"),
      KeySpot("Label9", {264, 136, 49, 17}, "e", KeyId::Exp, "e to the x",
              "Exponential: e raised to the display"),
      KeySpot("Label8", {216, 136, 49, 17}, "ln", KeyId::Ln, "natural logarithm",
              "Natural logarithm"),
      KeySpot("Label7", {320, 120, 49, 17}, "tan", KeyId::Tan, "tangent", "Tangent, in radians"),
      KeySpot("Label6", {264, 120, 49, 17}, "cos", KeyId::Cos, "cosine", "Cosine, in radians"),
      KeySpot("Label5", {216, 120, 49, 17}, "sin", KeyId::Sin, "sine", "Sine, in radians"),
      Picture("Image3", {400, 8, 185, 379}, false, "TipPanel"),
      Picture("Image2", {400, 8, 185, 379}, false, "AboutPanel"),
      Picture("Image1", {0, 0, 600, 400}, true, "MainFace", ExitPanel),
  };
}();

}  // namespace quillix::face
