// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// What a user sees, written down before looking at the code: every acting control of both
// windows is clicked at a point inside its painted key (coordinates read off the picture,
// not taken from the face tables), and the effect is a literal: the display text, the panel
// text shown, the message or question asked, the colour chooser opened.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calculator_on_screen.h"
#include "label_control.h"
#include "main_window.h"
#include "program.h"
#include "table_points.h"
#include "window_test_support.h"

namespace quillix {
namespace {

// One thing the user does: a click at a client point, or characters typed.
struct Act {
  // At most one of the two matters: an empty typed text makes the act a click at `at`, and a
  // non-empty one makes it typing, where `at` is ignored.
  QPoint at;
  QString typed;
};
Act At(int x, int y) { return {{x, y}, {}}; }
// The point stays (0,0) and is never clicked; PointsTheAcceptanceTableClicks skips such acts
// because their text is not empty.
Act Typed(const char* text) { return {{}, QString(text)}; }

// Points inside the painted keys of the calculator window.
const Act kSeven = At(220, 232), kEight = At(268, 232), kNine = At(316, 232);
const Act kFour = At(220, 280), kFive = At(268, 280), kSix = At(316, 272);
const Act kOne = At(220, 320), kTwo = At(268, 320), kThree = At(316, 320);
const Act kZero = At(220, 368), kPoint = At(256, 368), kDivide = At(288, 368);
const Act kEquals = At(344, 368), kPlus = At(364, 320), kMinus = At(364, 280);
const Act kTimes = At(364, 232);
// Function keys above the keypad, three to a row.
const Act kSin = At(240, 128), kCos = At(289, 128), kTan = At(342, 128);
const Act kLn = At(240, 145), kExp = At(289, 145), kPower = At(337, 145);
const Act kLog = At(240, 168), kTenth = At(289, 168), kReciprocal = At(337, 168);
const Act kAtan = At(240, 185), kStoreX = At(289, 185), kStoreY = At(342, 185);
// Controls at the left of the window, outside the keypad.
const Act kClose = At(55, 184), kFont = At(55, 208), kPanelCE = At(55, 236);
const Act kTips = At(50, 260), kAbout = At(55, 292);
// A column at x=125: factorial and the base conversions.
const Act kFactorial = At(125, 182), kI2B = At(125, 209), kI2O = At(125, 233);
const Act kI2H = At(125, 257), kB2I = At(125, 288);
// The row at y=102 lies inside the five labels whose captions and colours CalculatorButtons checks
// below, e.g. kOn at x=217 falls in ON's span of 208 to 226.
const Act kOn = At(217, 102), kCE = At(248, 102), kCallX = At(288, 102);
const Act kCallY = At(328, 102), kQuit = At(363, 102);
// Points on the exit parts of the About and tip panels; the rows that use them name which part.
const Act kAboutExit = At(560, 340), kTipExit = At(525, 360);

// Expected as the question after Close, Quit and the splash's Quit.
const char* const kQuestion = "Are you sure you want to quit";
// The tips in the order repeated Tips clicks show them; the runs of blanks are part of the shown
// text and are compared exactly.
const char* const kFirstTip =
    "I2B : Converts Integer to Binary     I2O : Converts Integer to Octal      "
    "I2H : Converts Integer to Hexadecimal.                                  "
    "n! : Calculates the factorial";
const char* const kSecondTip =
    "The Font of numbers diplayed in the calulator can be changed by clicking on the font "
    "button.";
const char* const kThirdTip =
    "You can exit the program by several ways:                                 "
    "1) Click on close.                           2) Click on Quit.";
// Compared whole with the label's text, so a change to the shown About text must be made here too.
const char* const kAboutText =
    "This porgram was programmed and designed by Velmar Orstin."
    "                                         "
    "E-mail : vo@quillix.example  Webpage :                                     "
    "www.quillix.example";

// What the user sees after the acts.
struct Seen {
  std::string display;  // "(hidden)" when the display is switched off
  std::string panel;    // the panel text shown, "" for none
  std::string message;  // the last message box's text, "" for none
  // The last question asked, "" for none.
  std::string question;
  // How many times a colour chooser was requested in the row.
  int colourChoosers = 0;
};

// Printed by EXPECT_EQ on a mismatch, so a failing row shows every field of both sides.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << "display \"" << s.display << "\", panel \"" << s.panel << "\", message \""
            << s.message << "\", question \"" << s.question << "\", colour choosers "
            << s.colourChoosers;
}
bool operator==(const Seen& a, const Seen& b) {
  return a.display == b.display && a.panel == b.panel && a.message == b.message &&
         a.question == b.question && a.colourChoosers == b.colourChoosers;
}

// One table entry; its name becomes the test name through the INSTANTIATE callback, so it must be
// unique and made only of letters, digits and underscores.
struct Row {
  std::string name;
  std::vector<Act> acts;
  Seen seen;
};

// Without this GoogleTest would print the parameter as raw bytes; with it a failure names the row.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// A row where only the display changes: no panel, message, question or colour chooser.
Seen Shows(const char* display) { return {display, "", "", "", 0}; }

// The text a label shows at a point of the window, or nullopt where no text label lies.
std::optional<QString> TextAt(QWidget& form, QPoint point) {
  // childAt gives the widget under the point; when that is not a LabelControl, or there is none,
  // the cast yields null and the point counts as having no text.
  const auto* label = qobject_cast<platform::LabelControl*>(form.childAt(point));
  if (label == nullptr) return std::nullopt;
  return label->text();
}

// Each instance runs one table row on a calculator window, using main_, dialogs_ and end_ from
// CalculatorOnScreen.
class CalculatorAcceptance : public testing::CalculatorOnScreen<>,
                             public ::testing::WithParamInterface<Row> {
 protected:
  void Do(const Act& act) {
    if (act.typed.isEmpty()) {
      ClickAt(act.at);
    } else {
      Type(act.typed);
    }
  }

  // Everything is read from the screen or from what the scripted dialogs recorded; childAt skips a
  // hidden display label, so a switched-off display reads "(hidden)".
  Seen Now() {
    Seen seen;
    // The middle of the painted display window.
    seen.display = TextAt(main_.form(), {290, 72}).value_or("(hidden)").toStdString();
    // The first line of a tip, else the About text under the logo.
    for (QPoint point : {QPoint(424, 60), QPoint(420, 200)}) {
      // The later point overwrites the earlier one and empty labels are ignored, so whichever
      // panel is open, its text is reported.
      if (std::optional<QString> text = TextAt(main_.form(), point); text && !text->isEmpty()) {
        seen.panel = text->toStdString();
      }
    }
    if (!dialogs_.messages.empty()) seen.message = dialogs_.messages.back().toStdString();
    if (!dialogs_.questions.empty()) seen.question = dialogs_.questions.back().toStdString();
    seen.colourChoosers = dialogs_.colourRequests;
    return seen;
  }
};

TEST_P(CalculatorAcceptance, ShowsWhatTheUserExpects) {
  const Row& row = GetParam();
  // One "no": no row asks more than once, and every Close or Quit is declined, which the check of
  // end_.calls relies on.
  dialogs_.yesNoAnswers = {false};
  // Only the Font row asks for a colour; the row checks the count of requests, not the colour.
  dialogs_.colourAnswers = {QColor(200, 10, 30)};
  for (const Act& act : row.acts) Do(act);
  EXPECT_EQ(row.seen, Now());
  // No row may end the program, since each question is answered no.
  EXPECT_EQ(0, end_.calls);
}

// Worked rows: EqualsRepeats repeats the last +3, 5+3=8 then 11; SinThenPendingAdd takes sin 9 ≈
// 0.41211848524176 before the pending add, giving 2.41211848524176; FactorialOverflow uses 171!,
// about 1.24e309, beyond the largest double, so the display keeps 171 and the message reads
// Overflow; I2BLowestNumber reaches -2147483648 as 0 minus 2147483648.
const std::vector<Row> kRows = {
    {"Digit7", {kSeven}, Shows("7")},
    {"Digit8", {kEight}, Shows("8")},
    {"Digit9", {kNine}, Shows("9")},
    {"Digit4", {kFour}, Shows("4")},
    {"Digit5", {kFive}, Shows("5")},
    {"Digit6", {kSix}, Shows("6")},
    {"Digit1", {kOne}, Shows("1")},
    {"Digit2", {kTwo}, Shows("2")},
    {"Digit3", {kThree}, Shows("3")},
    {"Digit0AndPoint", {kZero, kPoint, kFive}, Shows("0.5")},
    {"AllDigits",
     {kOne, kTwo, kThree, kFour, kFive, kSix, kSeven, kEight, kNine, kZero},
     Shows("1234567890")},
    {"Add", {Typed("2"), kPlus, Typed("3"), kEquals}, Shows("5")},
    {"Subtract", {Typed("8"), kMinus, Typed("3"), kEquals}, Shows("5")},
    {"Multiply", {Typed("6"), kTimes, Typed("7"), kEquals}, Shows("42")},
    {"Divide", {Typed("8"), kDivide, Typed("2"), kEquals}, Shows("4")},
    {"EqualsRepeats", {Typed("5"), kPlus, Typed("3"), kEquals, kEquals}, Shows("11")},
    {"Power", {Typed("2"), kPower, Typed("8"), kEquals}, Shows("256")},
    {"Sin", {Typed("2"), kSin}, Shows("0.909297426825682")},
    {"Cos", {Typed("1"), kCos}, Shows("0.54030230586814")},
    {"Tan", {Typed("1"), kTan}, Shows("1.5574077246549")},
    {"Ln", {Typed("10"), kLn}, Shows("2.30258509299405")},
    {"Exp", {Typed("1"), kExp}, Shows("2.71828182845905")},
    {"Log", {Typed("2"), kLog}, Shows("0.301029995663981")},
    {"TenthPower", {Typed("2"), kTenth}, Shows("1024")},
    {"Reciprocal", {Typed("3"), kReciprocal}, Shows("0.333333333333333")},
    {"Atan", {Typed("1"), kAtan}, Shows("0.785398163397448")},
    {"SinThenPendingAdd",
     {Typed("2"), kPlus, Typed("9"), kSin, kEquals},
     Shows("2.41211848524176")},
    {"StoreYThenCallY", {Typed("2.5"), kStoreY, kCE, Typed("7.25"), kStoreX, kCallY}, Shows("2")},
    {"StoreXThenCallX",
     {Typed("2.5"), kStoreY, kCE, Typed("7.25"), kStoreX, kCallY, kCallX},
     Shows("7.25")},
    {"CallYIsTheFirstOperand",
     {Typed("3"), kStoreY, kCE, kCallY, kPlus, Typed("4"), kEquals},
     Shows("7")},
    {"CallXBeforeStoreEmpties", {Typed("5"), kCallX}, Shows("")},
    {"Factorial", {Typed("5"), kFactorial}, Shows("120")},
    {"FactorialOverflow", {Typed("171"), kFactorial}, {"171", "", "Overflow", "", 0}},
    {"I2B", {Typed("10"), kI2B}, Shows("1010")},
    {"I2O", {Typed("64"), kI2O}, Shows("100")},
    {"I2H", {Typed("255"), kI2H}, Shows("FF")},
    {"B2I", {Typed("1010"), kB2I}, Shows("10")},
    {"I2BLowestNumber",
     {Typed("0"), kMinus, Typed("2147483648"), kEquals, kI2B},
     Shows("-10000000000000000000000000000000")},
    {"B2ILowestNumber",
     {Typed("0"), kMinus, Typed("2147483648"), kEquals, kI2B, kB2I},
     Shows("-2147483648")},
    {"ButtonCE", {Typed("12"), kCE}, Shows("")},
    {"PanelCE", {Typed("12"), kPanelCE}, Shows("")},
    {"CEKeepsThePendingAdd", {Typed("5"), kPlus, Typed("2"), kCE, Typed("3"), kEquals}, Shows("8")},
    {"OnHides", {Typed("12"), kOn}, Shows("(hidden)")},
    {"OnTwiceShowsEmpty", {Typed("12"), kOn, Typed("3"), kOn}, Shows("")},
    {"DivideByZero",
     {Typed("7"), kDivide, Typed("0"), kEquals},
     {"0", "", "Cannot divide by zero.", "", 0}},
    {"LnOfZero", {Typed("0"), kLn}, {"0", "", "This key cannot take that number.", "", 0}},
    {"ExpTooLarge", {Typed("1000"), kExp}, {"1000", "", "The number is too large.", "", 0}},
    {"Font", {Typed("1"), kFont}, {"1", "", "", "", 1}},
    {"Close", {Typed("1"), kClose}, {"1", "", "", kQuestion, 0}},
    {"Quit", {Typed("1"), kQuit}, {"1", "", "", kQuestion, 0}},
    {"Tips", {kTips}, {"", kFirstTip, "", "", 0}},
    {"TipsTwice", {kTips, kTips}, {"", kSecondTip, "", "", 0}},
    {"TipsThrice", {kTips, kTips, kTips}, {"", kThirdTip, "", "", 0}},
    {"TipsFourTimes", {kTips, kTips, kTips, kTips}, {"", kFirstTip, "", "", 0}},
    {"About", {kAbout}, {"", kAboutText, "", "", 0}},
    {"AboutExitRightPart", {kAbout, kAboutExit}, Shows("")},
    {"TipExitLeftPart", {kTips, kTipExit}, Shows("")},
    {"BackgroundClosesThePanel", {kAbout, At(100, 20)}, Shows("")},
    {"PanelItselfTakesTheClick", {kAbout, At(480, 330)}, {"", kAboutText, "", "", 0}},
    {"DisplayTakesNoClick", {Typed("4"), At(290, 72), kTwo}, Shows("42")},
    {"KeysWorkUnderAPanel", {kTips, kFour, kTwo}, {"42", kFirstTip, "", "", 0}},
};

// The fourth argument names each instance after its row, e.g.
// Clicks/CalculatorAcceptance.ShowsWhatTheUserExpects/Digit7.
INSTANTIATE_TEST_SUITE_P(Clicks, CalculatorAcceptance, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

// The five button labels as drawn: caption, fill and text colour.
struct ButtonLook {
  // Compared whole with the label text, blanks included.
  const char* caption;
  // Client pixels scanned; both edges belong to the rect.
  QRect rect;
  // The expected background; the letters are checked against pure blue instead.
  QRgb fill;
};

// Renders the window once, then for each label counts the pixels that are fill, pure blue or
// anything else.
TEST(CalculatorButtons, AreDrawnWithTheirCaptionsAndColours) {
  testing::ScriptedDialogs dialogs;
  testing::RecordingProgramEnd end;
  MainWindow main(dialogs, end);
  main.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.form()));
  // grab() paints the widget tree into a pixmap, so the pixels are the ones Qt draws for this
  // window.
  const QImage drawn = main.form().grab().toImage();
  const QRgb pink = qRgb(255, 128, 255), red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
  // The five labels of the row under the display, their fills alternating pink and red.
  for (const ButtonLook& b :
       {ButtonLook{"ON", {208, 96, 19, 13}, pink}, ButtonLook{"  CE  ", {232, 96, 33, 13}, red},
        ButtonLook{"Call X", {272, 96, 34, 13}, pink}, ButtonLook{"Call Y", {312, 96, 34, 13}, red},
        ButtonLook{"Quit", {352, 96, 24, 13}, pink}}) {
    // Names the caption in any failure inside this pass.
    SCOPED_TRACE(b.caption);
    EXPECT_EQ(QString(b.caption), TextAt(main.form(), b.rect.center()).value_or("(no label)"));
    int fill = 0, ink = 0, other = 0;
    // Both bounds are inclusive: QRect's right() and bottom() are left+width-1 and top+height-1.
    for (int y = b.rect.top(); y <= b.rect.bottom(); ++y) {
      for (int x = b.rect.left(); x <= b.rect.right(); ++x) {
        // Alpha masked off so only red, green and blue are compared.
        const QRgb c = drawn.pixel(x, y) & 0xffffff;
        (c == (b.fill & 0xffffff) ? fill : c == (blue & 0xffffff) ? ink : other) += 1;
      }
    }
    // Corners are fill; the letters give some pixels of pure blue; the rest is their edges.
    EXPECT_EQ(b.fill & 0xffffff, drawn.pixel(b.rect.topLeft()) & 0xffffff);
    EXPECT_EQ(b.fill & 0xffffff, drawn.pixel(b.rect.bottomRight()) & 0xffffff);
    // At least half the area must be fill; ON's 19×13 rect has 247 pixels, so it needs 124 fill
    // pixels.
    EXPECT_GE(fill * 2, b.rect.width() * b.rect.height()) << "fill " << fill;
    // Six blue pixels is only a lower bound; anti-aliased edges fall in other, which is not
    // checked.
    EXPECT_GE(ink, 6) << "blue letters";
    // Just outside, the grey strip of the picture: the label is no larger than its rect.
    const QRgb left = drawn.pixel(b.rect.left() - 1, b.rect.center().y());
    // Only the left edge is probed: a label wider than its rect on that side would paint fill
    // here.
    EXPECT_NE(b.fill & 0xffffff, left & 0xffffff);
  }
}

// The splash window: a click on each painted button.
class SplashAcceptance : public ::testing::Test {
 protected:
  // Waits for the splash to be exposed so clicks land on a painted window; a failed wait stops the
  // test before any click.
  void SetUp() override {
    program_.ShowSplash();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program_.splash().form()));
  }
  testing::ScriptedDialogs dialogs_;
  testing::RecordingProgramEnd end_;
  // Declared after the dialogs and recorder it is built on, so those exist first and outlive it.
  Program program_{dialogs_, end_};
};

TEST_F(SplashAcceptance, StartOpensAnEmptyCalculator) {
  // The Start button; afterwards the splash must be hidden and main() must hold a visible
  // calculator whose display is empty.
  testing::ClickAt(program_.splash().form(), {225, 370});
  EXPECT_TRUE(program_.splash().form().isHidden());
  // ASSERT so a null main() stops the test before it is used.
  ASSERT_NE(nullptr, program_.main());
  EXPECT_TRUE(program_.main()->form().isVisible());
  EXPECT_EQ(QString(""), TextAt(program_.main()->form(), {290, 72}).value_or("(hidden)"));
}

TEST_F(SplashAcceptance, QuitAsksAndYesEnds) {
  // This time the question is answered yes, so Quit must ask once and end the program once.
  dialogs_.yesNoAnswers = {true};
  testing::ClickAt(program_.splash().form(), {365, 370});
  ASSERT_EQ(1u, dialogs_.questions.size());
  EXPECT_EQ(QString(kQuestion), dialogs_.questions.front());
  EXPECT_EQ(1, end_.calls);
}

}  // namespace

// Collects the click points of every row in table order, duplicates kept and typed acts skipped;
// defined outside the anonymous namespace so it has external linkage while kRows stays private to
// this file.
std::vector<QPoint> testing::PointsTheAcceptanceTableClicks() {
  std::vector<QPoint> points;
  for (const Row& row : kRows) {
    for (const Act& act : row.acts) {
      if (act.typed.isEmpty()) points.push_back(act.at);
    }
  }
  return points;
}

}  // namespace quillix
