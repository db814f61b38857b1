// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The calculator window driven as a user would: clicks at client points and typed keys.
#include "main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "assets.h"
#include "calculator_on_screen.h"
#include "face_lookup.h"
#include "face_table.h"
#include "key_notation.h"
#include "window_test_support.h"

namespace quillix {
namespace {

using testing::PointOn;

// Adds helpers to the on-screen calculator fixture for clicking key notations, reading whether the
// display is lit, reaching the engine behind the window and listing the overlays now visible; the
// tests drive the window only through the fixture's `main_`, `dialogs_` and `end_`.
class MainWindowTest : public testing::CalculatorOnScreen<> {
 protected:
  // Clicks the keys of a key notation ("12+3=", see key_notation.h).
  void ClickKeys(std::string_view notation) {
    // Clicks each parsed key in order, so "12+3=" clicks 1, 2, +, 3 and = one after another, each
    // pressed and released.
    for (const KeyId key : ParseKeys(notation)) Click(key);
  }
  // The display counts as shown while the digital label is not dark; the On/Off key toggles this.
  bool DisplayShown() const { return !main_.digital().dark(); }
  const CalcEngine& engine() const { return main_.engine(); }

  // The names of the overlays shown, in the order of the overlay list.
  std::string Overlays() const {
    std::string shown;
    // Walks the face table rows named in `kOverlays` in list order and joins the object names of
    // the visible ones with single spaces. For example, "Image3 Label46" means the tip backdrop
    // and the first tip are showing.
    for (const std::size_t index : IndicesNamed(face::FaceTable, face::kOverlays)) {
      const platform::Control& overlay = main_.controls().At(index);
      if (!overlay.isHidden())
        shown += (shown.empty() ? "" : " ") + overlay.objectName().toStdString();
    }
    return shown;
  }
};

TEST_F(MainWindowTest, StartsWithAnEmptyShownDisplayAndNoPanel) {
  EXPECT_EQ(QString(), Display());
  EXPECT_TRUE(DisplayShown());
  EXPECT_EQ("", Overlays());
}

TEST_F(MainWindowTest, TypedDigitsAndPointReachTheEngine) {
  Type("12.5");
  EXPECT_EQ(QString("12.5"), Display());
  EXPECT_EQ("12.5", engine().display().text);
}

// Only digits and the point count as typed input. Operator characters, letters, space, Return,
// keypad Enter, Backspace and Ctrl+1 leave the display at "7", and an empty `opName` shows that no
// operator reached the engine.
TEST_F(MainWindowTest, EveryOtherTypedCharacterIsIgnored) {
  Type("7");
  Type("+-*/=,aX ");
  QTest::keyClick(&main_.form(), Qt::Key_Return);
  QTest::keyClick(&main_.form(), Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(&main_.form(), Qt::Key_Backspace);
  QTest::keyClick(&main_.form(), Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(QString("7"), Display());
  EXPECT_EQ("", engine().registers().opName);
}

// Both keypad keys enter the point, whether they type ',' or '.'. The display shows the entered
// text as it stands, so the second point gives "3.1.".
TEST_F(MainWindowTest, KeypadDecimalKeyEntersThePointWhateverItTypes) {
  Type("3");
  QTest::keyClick(&main_.form(), Qt::Key_Comma, Qt::KeypadModifier);
  Type("1");
  QTest::keyClick(&main_.form(), Qt::Key_Period, Qt::KeypadModifier);
  EXPECT_EQ(QString("3.1."), Display());
}

TEST_F(MainWindowTest, ClickedKeysCalculate) {
  ClickKeys("12+3=");
  EXPECT_EQ(QString("15"), Display());
  ClickKeys("C7");
  EXPECT_EQ(QString("7"), Display());
}

// A double click is a press, a release, a second press reported as a double click and a release.
// Each press-and-release enters the digit, giving "77".
TEST_F(MainWindowTest, SecondPressOfADoubleClickCountsAsAnotherClick) {
  QTest::mouseDClick(main_.form().windowHandle(), Qt::LeftButton, {}, PointOn(KeyId::Digit7));
  EXPECT_EQ(QString("77"), Display());
}

// The key is drawn pressed between press and release, but it acts only on release. The display is
// still empty while the button is down.
TEST_F(MainWindowTest, KeyShowsItIsHeldDownUntilReleased) {
  const QPoint seven = PointOn(KeyId::Digit7);
  platform::Control& key = main_.controls().Of(RowFor(face::FaceTable, KeyId::Digit7));
  QTest::mousePress(main_.form().windowHandle(), Qt::LeftButton, {}, seven);
  EXPECT_TRUE(key.IsPressed());
  EXPECT_EQ(QString(), Display()) << "a key acts on release";
  QTest::mouseRelease(main_.form().windowHandle(), Qt::LeftButton, {}, seven);
  EXPECT_FALSE(key.IsPressed());
  EXPECT_EQ(QString("7"), Display());
}

// Tips steps through Label46, Label47 and Label48, then wraps back to Label46. Showing About in
// between replaces the tip overlays but keeps the cycle's place, so the Tips click after About
// shows Label48.
TEST_F(MainWindowTest, TipsCycleAndAboutDoesNotResetThem) {
  Click(MainAction::Tips);
  EXPECT_EQ("Image3 Label46", Overlays());
  Click(MainAction::Tips);
  EXPECT_EQ("Image3 Label47", Overlays());
  Click(MainAction::About);
  EXPECT_EQ("Image2 Label49 Image4", Overlays());
  Click(MainAction::Tips);
  EXPECT_EQ("Image3 Label48", Overlays());
  Click(MainAction::Tips);
  EXPECT_EQ("Image3 Label46", Overlays());
  Click(MainAction::Tips);
  EXPECT_EQ("Image3 Label47", Overlays());
}

// Points are client coordinates in the window. Clicks inside a panel keep it open and keys still
// work. A background click or the Exit oval hides every overlay, and Exit with nothing open is a
// no-op.
TEST_F(MainWindowTest, PanelClosesOnBackgroundAndExitButNotOnItself) {
  Click(MainAction::About);
  ClickAt({480, 330});  // inside the About panel, away from its Exit oval
  EXPECT_EQ("Image2 Label49 Image4", Overlays());
  Type("4");  // keys keep working while a panel is shown
  Click(KeyId::Digit8);
  EXPECT_EQ(QString("48"), Display());
  ClickAt({100, 20});  // the control panel's heading area: background
  EXPECT_EQ("", Overlays());
  Click(MainAction::Tips);
  ClickAt({540, 340});  // Exit oval
  EXPECT_EQ("", Overlays());
  ClickAt({540, 340});  // Exit with no panel open changes nothing
  EXPECT_EQ("", Overlays());
  EXPECT_EQ(QString("48"), Display());
}

// Turning the display off also empties it, yet typed digits still reach the display text. While
// the display is off, a click where it was painted hits the background. Turning it on again
// empties it once more.
TEST_F(MainWindowTest, OnHidesAndEmptiesTheDisplayBothWays) {
  Type("12");
  Click(KeyId::OnOff);
  EXPECT_FALSE(DisplayShown());
  EXPECT_EQ(QString(), Display());
  Type("3");
  EXPECT_EQ(QString("3"), Display());
  ClickAt({290, 70});  // the painted display window now belongs to the background
  Click(KeyId::OnOff);
  EXPECT_TRUE(DisplayShown());
  EXPECT_EQ(QString(), Display());
}

// Runs each quit test twice, once for the Quit control and once for the window's Close control,
// and both must ask the same question.
class QuitControlTest : public MainWindowTest, public ::testing::WithParamInterface<MainAction> {};

TEST_P(QuitControlTest, AnsweredNoChangesNothing) {
  ClickKeys("12+3");
  const Registers before = engine().registers();
  // The recording dialogs take their answers from this list, one per question asked.
  dialogs_.yesNoAnswers = {false};
  Click(GetParam());
  ASSERT_EQ(1u, dialogs_.questions.size());
  EXPECT_EQ(QString("Are you sure you want to quit"), dialogs_.questions.front());
  EXPECT_EQ(0, end_.calls);
  // A No answer leaves the registers untouched, so the pending 12+3 still completes to 15.
  EXPECT_EQ(before, engine().registers());
  Click(KeyId::Equals);
  EXPECT_EQ(QString("15"), Display());
}

TEST_P(QuitControlTest, AnsweredYesEndsTheProgram) {
  dialogs_.yesNoAnswers = {true};
  Click(GetParam());
  EXPECT_EQ(1, end_.calls);
}

// The name generator turns the two parameters into the readable suffixes "Quit" and "Close".
INSTANTIATE_TEST_SUITE_P(QuitAndClose, QuitControlTest,
                         ::testing::Values(MainAction::Quit, MainAction::Close),
                         [](const auto& info) {
                           return info.param == MainAction::Quit ? "Quit" : "Close";
                         });

// The chosen colour is applied at once to the number shown, then survives ClearEntry and new
// typing. The engine keeps it as an `Rgb` as well.
TEST_F(MainWindowTest, FontColourRecoloursShownAndLaterNumbers) {
  Type("12");
  dialogs_.colourAnswers = {QColor(200, 10, 30)};
  Click(MainAction::Font);
  EXPECT_EQ(QColor(200, 10, 30), main_.digital().textColour());
  Type("3");
  Click(KeyId::ClearEntry);
  Type("4");
  EXPECT_EQ(QColor(200, 10, 30), main_.digital().textColour());
  EXPECT_TRUE((Rgb{200, 10, 30} == engine().display().textColour));
}

// `std::nullopt` is the chooser being cancelled. The label stays black and the engine's colour
// stays the default `Rgb`.
TEST_F(MainWindowTest, CancelledColourChooserChangesNothing) {
  dialogs_.colourAnswers = {std::nullopt};
  Click(MainAction::Font);
  EXPECT_EQ(1, dialogs_.colourRequests);
  EXPECT_EQ(QColor(Qt::black), main_.digital().textColour());
  EXPECT_TRUE(Rgb{} == engine().display().textColour);
}

// The error is reported exactly once and the display shows "0". The registers are as before the
// equals, and C starts a fresh calculation.
TEST_F(MainWindowTest, DivisionByZeroIsReportedAndTheCalculatorGoesOn) {
  ClickKeys("7/0");
  const Registers before = engine().registers();
  Click(KeyId::Equals);
  ASSERT_EQ(1u, dialogs_.messages.size());
  EXPECT_EQ(QString("Cannot divide by zero."), dialogs_.messages.front());
  EXPECT_EQ(QString("0"), Display());
  EXPECT_EQ(before, engine().registers());
  ClickKeys("C2+3=");
  EXPECT_EQ(QString("5"), Display());
}

TEST_F(MainWindowTest, FactorialOfTooLargeANumberSaysOverflow) {
  Type("171");
  Click(KeyId::Factorial);
  ASSERT_EQ(1u, dialogs_.messages.size());
  EXPECT_EQ(QString("Overflow"), dialogs_.messages.front());
}

// Twelve digits still fit, so the shown text is the whole text, at a smaller size if needed. Once
// the 51 characters no longer fit even at the smallest pixel size, the label shows an ellipsis
// followed by the end of the text, within its width. The display text and the tooltip keep all of
// it.
TEST_F(MainWindowTest, LongTextShrinksThenShowsItsEndAndStaysWholeElsewhere) {
  const platform::LabelControl& digital = main_.digital();
  Type("123456789012");
  EXPECT_EQ(Display(), digital.ShownText());
  const QString longText = "1234567890123456789012345678901234567890123456789.5";
  // Types only the part not yet typed, so the display ends up holding all of `longText`.
  Type(longText.mid(12));
  EXPECT_EQ(longText, Display());
  const QString shown = digital.ShownText();
  EXPECT_TRUE(shown.startsWith(QChar(0x2026))) << shown.toStdString();
  EXPECT_TRUE(longText.endsWith(shown.mid(1))) << shown.toStdString();
  EXPECT_GE(QFontInfo(digital.DrawnFont()).pixelSize(), platform::LabelControl::kSmallestPixelSize);
  EXPECT_LE(QFontMetrics(digital.DrawnFont()).horizontalAdvance(shown), digital.width());
  EXPECT_EQ(longText, digital.toolTip());
}

// The box of the dark pixels the display label draws over a light background.
QRect InkBox(platform::LabelControl& label) {
  // Unites every pixel darker than mid-grey into one bounding box. The result is an empty `QRect`
  // if the label drew nothing dark.
  const QImage image = label.grab().toImage();
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// In the 177 x 33 label, the ink must end 3 to 7 pixels from the right edge and be centred near y
// = 16. This holds for 5 digits, for 33 digits, and for 60 digits shortened with an ellipsis,
// which must not run past the left edge. ClearEntry empties the display between rounds.
TEST_F(MainWindowTest, TypedDigitsSitAtTheRightEdgeInTheMiddleOfTheDisplay) {
  platform::LabelControl& digital = main_.digital();
  ASSERT_EQ(QSize(177, 33), digital.size());
  for (const QString& typed : {QString("12345"), QString(33, '7'), QString(60, '7')}) {
    Type(typed);
    const QRect ink = InkBox(digital);
    EXPECT_GE(ink.left(), 2) << typed.size() << " digits";
    EXPECT_GE(ink.right(), 170) << typed.size() << " digits";
    EXPECT_LE(ink.right(), 174) << typed.size() << " digits";
    EXPECT_NEAR(16, ink.center().y(), 2) << typed.size() << " digits";
    Click(KeyId::ClearEntry);
  }
}

// The display's menu is driven by a real right click in clipboard_test.cpp.
TEST_F(MainWindowTest, CtrlCCopiesTheWholeTextAndTypesNothing) {
  Type("3.25");
  // Clears the clipboard first, so leftover contents cannot make the check pass.
  QApplication::clipboard()->clear();
  QTest::keyClick(&main_.form(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QString("3.25"), QApplication::clipboard()->text());
  EXPECT_EQ(QString("3.25"), Display()) << "Ctrl+C typed no character";
}

// Closing the window directly ends the program once, without asking the question that the Close
// control asks.
TEST_F(MainWindowTest, ClosingTheWindowEndsTheProgram) {
  main_.form().close();
  EXPECT_EQ(1, end_.calls);
  EXPECT_TRUE(dialogs_.questions.empty());
}

}  // namespace
}  // namespace quillix
