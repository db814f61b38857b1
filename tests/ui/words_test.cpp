// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The words a user reads and hears: every tooltip and every spoken name of both windows, and
// the dialogs' titles, texts, buttons and first state. Written from the pictures: each control
// is found by what lies under a point of the painted face (QWidget::childAt), its name read
// through Qt's accessibility interface as a screen reader reads it, its tooltip as the
// pointer shows it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "main_window.h"
#include "program.h"
#include "program_on_splash.h"
#include "table_points.h"
#include "window_test_support.h"

namespace quillix {
namespace {

// What is painted at a point of a window, and what its control says.
struct Words {
  QPoint at;
  const char* painted;  // what the picture shows there
  const char* spoken;   // the name a screen reader says
  const char* tip;      // the tooltip
};

// Texts compared as std::string, which a failure prints as text.
std::string Str(const QString& text) { return text.toStdString(); }
std::string Str(const QStringList& texts) { return texts.join(" | ").toStdString(); }

QString SpokenName(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(QAccessible::Name) : QStringLiteral("(not accessible)");
}

void ExpectWords(QWidget& form, const Words& words) {
  SCOPED_TRACE(::testing::Message()
               << words.painted << " at (" << words.at.x() << ", " << words.at.y() << ")");
  QWidget* control = form.childAt(words.at);
  ASSERT_NE(nullptr, control);
  EXPECT_EQ(std::string(words.spoken), Str(SpokenName(control)));
  EXPECT_EQ(std::string(words.tip), Str(control->toolTip()));
}

// The calculator window with no panel open.
const Words kCalculator[] = {
    {{290, 72}, "the empty display", "display", ""},
    {{100, 20}, "the swirl above the control panel", "", ""},
    {{260, 30}, "the name on the calculator's body", "", ""},
    {{52, 183}, "Close", "close", "Quit Quillix"},
    {{52, 211}, "Font", "display colour", "Choose the colour of the display's numbers"},
    {{52, 236}, "CE on the control panel", "clear entry, control panel", "Clear the display"},
    {{50, 260}, "Tips", "tips", "Show the next tip"},
    {{52, 287}, "About", "about", "About Quillix"},
    {{125, 183}, "n!", "factorial", "Factorial of the number on the display"},
    {{125, 212}, "I2B", "integer to binary", "Integer to binary"},
    {{125, 236}, "I2O", "integer to octal", "Integer to octal"},
    {{125, 260}, "I2H", "integer to hexadecimal", "Integer to hexadecimal"},
    {{125, 287},
     "B2I",
     "binary to integer",
     "Binary to integer: reads the binary digits on the display as a whole number"},
    {{217, 102}, "ON", "on off", "Switch the display off or on; either way it is cleared"},
    {{248, 102}, "CE on the red button", "clear entry", "Clear the display"},
    {{289, 102}, "Call X", "recall X", "Recall memory X and make it the first operand"},
    {{329, 102}, "Call Y", "recall Y", "Recall memory Y and make it the first operand"},
    {{363, 102}, "Quit", "quit", "Quit Quillix"},
    {{240, 126}, "sin", "sine", "Sine, in radians"},
    {{289, 126}, "cos", "cosine", "Cosine, in radians"},
    {{340, 126}, "tan", "tangent", "Tangent, in radians"},
    {{240, 146}, "ln", "natural logarithm", "Natural logarithm"},
    {{289, 146}, "e", "e to the x", "Exponential: e raised to the display"},
    {{340, 146}, "x^y", "x to the power y", "Power: press, type the exponent, then equals"},
    {{240, 166}, "Log", "logarithm base 10", "Common logarithm (base 10)"},
    {{289, 166}, "^10", "tenth power", "Tenth power: the display raised to the power 10"},
    {{340, 166}, "1/x", "reciprocal", "Reciprocal: 1 divided by the display"},
    {{240, 186}, "^-1", "arctangent", "Arctangent, in radians"},
    {{289, 186}, "x in the scientific keys", "store X", "Store the display in memory X"},
    {{340, 186}, "y", "store Y", "Store the display, rounded to a whole number, in memory Y"},
    {{220, 230}, "7", "7", "Seven"},
    {{268, 230}, "8", "8", "Eight"},
    {{316, 230}, "9", "9", "Nine"},
    {{364, 230}, "x on the key pad", "times", "Multiply"},
    {{220, 275}, "4", "4", "Four"},
    {{268, 275}, "5", "5", "Five"},
    {{316, 275}, "6", "6", "Six"},
    {{364, 275}, "\u2212", "minus", "Subtract"},
    {{220, 320}, "1", "1", "One"},
    {{268, 320}, "2", "2", "Two"},
    {{316, 320}, "3", "3", "Three"},
    {{364, 320}, "+", "plus", "Add"},
    {{220, 365}, "0", "0", "Zero"},
    {{256, 365}, ".", "point", "Decimal point"},
    {{288, 365}, "/", "divide", "Divide"},
    {{344, 365}, "=", "equals", "Equals; press again to repeat the last operation"},
    // With no panel open the Exit hotspots still lie over the swirl, but tell nothing.
    {{570, 320}, "the swirl where a panel's Exit oval would be", "exit panel, right part", ""},
};

// What a panel adds: its texts, the logo and the Exit oval.
const Words kFirstTip[] = {
    {{490, 90},
     "the first tip",
     "I2B : Converts Integer to Binary     I2O : Converts Integer to Octal      "
     "I2H : Converts Integer to Hexadecimal.                                  "
     "n! : Calculates the factorial",
     ""},
    {{480, 250}, "the tip panel's card", "", ""},
    {{525, 350}, "Exit, left part of the oval", "exit panel", "Close the panel"},
    {{570, 320}, "Exit, right part of the oval", "exit panel, right part", "Close the panel"},
};
const Words kSecondTip[] = {
    {{490, 70},
     "the second tip",
     "The Font of numbers diplayed in the calulator can be changed by clicking on the font "
     "button.",
     ""},
};
const Words kThirdTip[] = {
    {{490, 90},
     "the third tip",
     "You can exit the program by several ways:                                 "
     "1) Click on close.                           2) Click on Quit.",
     ""},
};
const Words kAbout[] = {
    {{480, 100}, "the maker's logo", "", ""},
    {{480, 220},
     "the About text",
     "This porgram was programmed and designed by Velmar Orstin.                          "
     "               E-mail : vo@quillix.example  Webpage :                              "
     "       www.quillix.example",
     ""},
    {{525, 350}, "Exit, left part of the oval", "exit panel", "Close the panel"},
};

const Words kSplash[] = {
    {{225, 368}, "Start", "start", "Open the calculator"},
    {{368, 368}, "Quit", "quit", "Quit Quillix"},
    {{300, 120}, "the name", "", ""},
    {{300, 370}, "between the buttons", "", ""},
};

class WordsOfTheWindows : public testing::ProgramOnSplash {};

TEST_F(WordsOfTheWindows, SplashWindow) {
  EXPECT_EQ(std::string("Quillix"), Str(SpokenName(&splash())));
  EXPECT_EQ(std::string("Form1"), Str(splash().windowTitle()));
  for (const Words& words : kSplash) ExpectWords(splash(), words);
}

TEST_F(WordsOfTheWindows, CalculatorAndItsPanels) {
  QWidget& main = StartCalculator();
  EXPECT_EQ(std::string("Quillix calculator"), Str(SpokenName(&main)));
  EXPECT_EQ(std::string("Form1"), Str(main.windowTitle()));
  for (const Words& words : kCalculator) ExpectWords(main, words);

  const std::pair<QPoint, std::span<const Words>> panels[] = {
      {{50, 260}, kFirstTip}, {{50, 260}, kSecondTip}, {{50, 260}, kThirdTip}, {{52, 287}, kAbout}};
  for (const auto& [opener, panel] : panels) {
    testing::ClickAt(main, opener);
    for (const Words& words : panel) ExpectWords(main, words);
  }
}

// The display's tooltip and name follow what it holds.
TEST_F(WordsOfTheWindows, DisplayTellsWhatItHolds) {
  QWidget& main = StartCalculator();
  QTest::keyClicks(&main, "12.5");
  ExpectWords(main, {{290, 72}, "12.5 on the display", "display", "12.5"});
  testing::ClickAt(main, {217, 102});  // ON: off
  ExpectWords(main, {{290, 72}, "the display switched off", "", ""});
}

// Notes what a message box shows: title, text, icon, buttons in order, the default one, and
// the names a screen reader says for the box and its buttons.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::Information;
  QStringList buttons;
  QStringList spokenButtons;
  QString defaultButton;
  QString spoken;
};

SeenBox Look(QMessageBox& box) {
  SeenBox seen;
  seen.title = box.windowTitle();
  seen.text = box.text();
  seen.icon = box.icon();
  for (QAbstractButton* button : box.buttons()) {
    seen.buttons << button->text().remove('&');
    seen.spokenButtons << SpokenName(button);
    // The button Enter presses, whether it was named or the box chose it as it opened.
    auto* push = qobject_cast<QPushButton*>(button);
    if (push && push->isDefault()) seen.defaultButton = button->text().remove('&');
  }
  seen.spoken = SpokenName(&box);
  return seen;
}

// The quit question, as it opens and for each way of leaving it by the keyboard.
TEST(DialogsAsTheyOpen, QuitQuestion) {
  struct Case {
    const char* name;
    Qt::Key key;
    int ends;
  };
  for (const Case& c : {Case{"Escape", Qt::Key_Escape, 0}, Case{"Enter", Qt::Key_Return, 1}}) {
    SCOPED_TRACE(c.name);
    platform::QtDialogs dialogs;
    testing::RecordingProgramEnd end;
    MainWindow main(dialogs, end);
    main.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.form()));
    SeenBox seen;
    int looks = 0;
    testing::DialogWaiter waiter([&](QDialog& dialog, std::chrono::milliseconds) {
      auto* box = qobject_cast<QMessageBox*>(&dialog);
      ASSERT_NE(nullptr, box);
      seen = Look(*box);
      ++looks;
      QTest::keyClick(box, c.key);
    });
    testing::ClickAt(main.form(), {363, 102});  // Quit
    ASSERT_EQ(1, looks);
    EXPECT_EQ(std::string("Quillix"), Str(seen.title));
    EXPECT_EQ(std::string("Are you sure you want to quit"), Str(seen.text));
    EXPECT_EQ(QMessageBox::NoIcon, seen.icon);
    EXPECT_EQ(std::string("Yes | No"), Str(seen.buttons));
    EXPECT_EQ(std::string("Yes | No"), Str(seen.spokenButtons));
    EXPECT_EQ(std::string("Yes"), Str(seen.defaultButton));
    EXPECT_EQ(std::string("Quillix"), Str(seen.spoken));
    EXPECT_EQ(c.ends, end.calls);
  }
}

// Each fault and the factorial's message: a box titled with the program's name, the text,
// only OK, which Enter presses; the display stays as it was.
TEST(DialogsAsTheyOpen, FaultBoxes) {
  constexpr QPoint kNone(-1, -1);
  struct Case {
    const char* text;
    const char* typed;
    QPoint first;  // a key clicked after typing, if any
    const char* typedThen;
    QPoint key;  // the key that faults
    const char* display;
  };
  const Case cases[] = {
      {"Cannot divide by zero.", "7", {288, 365}, "0", {344, 365}, "0"},       // 7 / 0 =
      {"The number is too large.", "710", kNone, "", {289, 146}, "710"},       // e
      {"This key cannot take that number.", "0", kNone, "", {240, 146}, "0"},  // ln
      {"Overflow", "171", kNone, "", {125, 183}, "171"},                       // n!
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    platform::QtDialogs dialogs;
    testing::RecordingProgramEnd end;
    MainWindow main(dialogs, end);
    main.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.form()));
    std::vector<SeenBox> seen;
    testing::DialogWaiter waiter([&](QDialog& dialog, std::chrono::milliseconds) {
      auto* box = qobject_cast<QMessageBox*>(&dialog);
      ASSERT_NE(nullptr, box);
      seen.push_back(Look(*box));
      QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::keyClicks(&main.form(), c.typed);
    if (c.first != kNone) testing::ClickAt(main.form(), c.first);
    QTest::keyClicks(&main.form(), c.typedThen);
    ASSERT_TRUE(seen.empty());
    testing::ClickAt(main.form(), c.key);
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(std::string("Quillix"), Str(seen[0].title));
    EXPECT_EQ(std::string(c.text), Str(seen[0].text));
    EXPECT_EQ(QMessageBox::NoIcon, seen[0].icon);
    EXPECT_EQ(std::string("OK"), Str(seen[0].buttons));
    EXPECT_EQ(std::string("OK"), Str(seen[0].spokenButtons));
    EXPECT_EQ(std::string("OK"), Str(seen[0].defaultButton));
    EXPECT_EQ(std::string("Quillix"), Str(seen[0].spoken));
    EXPECT_EQ(nullptr, QApplication::activeModalWidget()) << "Enter did not close the box";
    QWidget* display = main.form().childAt(QPoint(290, 72));
    ASSERT_NE(nullptr, display);
    EXPECT_EQ(std::string(c.display), Str(display->toolTip())) << "the display changed";
  }
}

// The colour chooser opens on the colour the numbers have now: black at first, then each
// colour chosen, and still the last chosen after a cancel.
TEST(DialogsAsTheyOpen, ColourChooserOpensOnTheNumbersColour) {
  platform::QtDialogs dialogs;
  testing::RecordingProgramEnd end;
  MainWindow main(dialogs, end);
  main.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.form()));
  QTest::keyClicks(&main.form(), "8");
  struct Round {
    QColor opensOn;
    QColor pick;
    bool ok;
  };
  const Round rounds[] = {
      {QColor(0, 0, 0), QColor(0, 160, 0), true},
      {QColor(0, 160, 0), QColor(200, 0, 200), false},
      {QColor(0, 160, 0), QColor(20, 40, 220), true},
      {QColor(20, 40, 220), QColor(20, 40, 220), false},
  };
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.opensOn.name().toStdString());
    QColor opened;
    QString title;
    QStringList buttons;
    int looks = 0;
    testing::DialogWaiter waiter([&](QDialog& dialog, std::chrono::milliseconds) {
      auto* chooser = qobject_cast<QColorDialog*>(&dialog);
      ASSERT_NE(nullptr, chooser);
      ++looks;
      opened = chooser->currentColor();
      title = chooser->windowTitle();
      if (auto* box = chooser->findChild<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) buttons << button->text().remove('&');
      }
      chooser->setCurrentColor(round.pick);
      round.ok ? chooser->accept() : chooser->reject();
    });
    testing::ClickAt(main.form(), {52, 211});  // Font
    ASSERT_EQ(1, looks);
    EXPECT_EQ(round.opensOn.name().toStdString(), opened.name().toStdString());
    EXPECT_EQ(std::string("Select Color"), Str(title));
    EXPECT_EQ(std::string("OK | Cancel"), Str(buttons));
  }
}

}  // namespace

std::vector<QPoint> testing::PointsTheWordsTableReads() {
  std::vector<QPoint> points;
  const std::span<const Words> tables[] = {kCalculator, kFirstTip, kSecondTip, kThirdTip, kAbout};
  for (std::span<const Words> table : tables) {
    for (const Words& words : table) points.push_back(words.at);
  }
  return points;
}

}  // namespace quillix
