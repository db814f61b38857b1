// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// What assistive technology is handed for both windows: roles, spoken names, the Press
// action and the display's text, read through Qt's accessibility interfaces.
#include "accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <map>

#include "assets.h"
#include "face_table.h"
#include "program.h"
#include "splash_table.h"
#include "window_test_support.h"

void PrintTo(const QRect& rect, std::ostream* out) {
  *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace quillix {
namespace {

QAccessibleInterface* InterfaceOf(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The child of `window` with the given role and name, or nullptr.
QAccessibleInterface* ChildNamed(QAccessibleInterface* window, QAccessible::Role role,
                                 const QString& name) {
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    if (child->role() == role && child->text(QAccessible::Name) == name) return child;
  }
  return nullptr;
}

// A screen reader's Press, and the queued click it asks for.
void Press(QAccessibleInterface* window, const QString& name) {
  testing::PressBySpokenName(*qobject_cast<QWidget*>(window->object()), name);
  QCoreApplication::processEvents();
}

class AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_.ShowSplash();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program_.splash().form()));
  }
  void Start() {
    Press(Splash(), "start");
    ASSERT_NE(nullptr, program_.main());
  }
  QAccessibleInterface* Splash() { return InterfaceOf(&program_.splash().form()); }
  QAccessibleInterface* Main() { return InterfaceOf(&program_.main()->form()); }
  QAccessibleInterface* Display() {
    return ChildNamed(Main(), QAccessible::StaticText, QStringLiteral("display"));
  }
  QString DisplayText() {
    QAccessibleTextInterface* text = Display()->textInterface();
    return text->text(0, text->characterCount());
  }

  testing::ScriptedDialogs dialogs_;
  testing::RecordingProgramEnd end_;
  Program program_{dialogs_, end_};
};

// Each acting control is a button named as its table says, with a Press action, over its
// rectangle; the texts are labels; nothing else is listed, and no two buttons share a name.
TEST_F(AccessibilityTest, WindowsListTheirButtonsAndTextsOnly) {
  const auto check = [](QAccessibleInterface* iface, const auto& table, int statusLines) {
    EXPECT_EQ(QAccessible::Window, iface->role());
    const QPoint origin = iface->rect().topLeft();
    int listed = 0;
    QSet<QString> buttonNames;
    for (const auto& row : table) {
      SCOPED_TRACE(std::string(row.name));
      const bool button = row.Acts() && !row.accessibleName.empty();
      const bool text = std::holds_alternative<TextLook>(row.kind) ||
                        std::holds_alternative<DisplayLook>(row.kind);
      if (!button && !text) continue;
      const QString name = text && row.accessibleName.empty() ? ToQString(row.Caption())
                                                              : ToQString(row.accessibleName);
      const QAccessible::Role role = button ? QAccessible::Button : QAccessible::StaticText;
      // The Exit hotspots act only on a panel, and none shows at first: they are not listed
      // until one does.
      const bool exit = name.startsWith(QStringLiteral("exit panel"));
      if (exit) {
        EXPECT_EQ(nullptr, ChildNamed(iface, role, name));
        continue;
      }
      ++listed;
      QAccessibleInterface* child = ChildNamed(iface, role, name);
      ASSERT_NE(nullptr, child);
      EXPECT_EQ(iface, child->parent());
      // Qt gives a hidden widget no rectangle.
      if (row.shownAtStart) {
        EXPECT_EQ(QRect(row.rect.x, row.rect.y, row.rect.w, row.rect.h),
                  child->rect().translated(-origin));
      }
      if (button) {
        EXPECT_FALSE(buttonNames.contains(name)) << "name used twice";
        buttonNames.insert(name);
        EXPECT_EQ(QStringList{QAccessibleActionInterface::pressAction()},
                  child->actionInterface()->actionNames());
        EXPECT_FALSE(child->text(QAccessible::Description).isEmpty());
      }
      EXPECT_EQ(row.shownAtStart, !child->state().invisible);
    }
    // The calculator also lists its status line, through which results are announced.
    EXPECT_EQ(listed + statusLines, iface->childCount());
  };
  {
    SCOPED_TRACE("Splash");
    check(Splash(), splash::SplashTable, 0);
  }
  // The calculator once started.
  SCOPED_TRACE("Main");
  Start();
  check(Main(), face::FaceTable, 1);
}

// The windows keep their caption, Form1, but are named for what they are.
TEST_F(AccessibilityTest, WindowsAreNamedForTheProgram) {
  EXPECT_EQ(QString("Quillix"), Splash()->text(QAccessible::Name));
  Start();
  EXPECT_EQ(QString("Quillix calculator"), Main()->text(QAccessible::Name));
  EXPECT_EQ(QString("Form1"), program_.main()->form().windowTitle());
}

// After each key the status line's notification, which a screen reader speaks as it is shown,
// holds what the display shows: its text, "blank" or "display off".
TEST_F(AccessibilityTest, StatusLineSaysTheDisplayAfterEachKey) {
  Start();
  QAccessibleInterface* status = Main()->child(Main()->childCount() - 1);
  ASSERT_EQ(QAccessible::StatusBar, status->role());
  ASSERT_EQ(1, status->childCount());
  QAccessibleInterface* notice = status->child(0);
  EXPECT_EQ(QAccessible::Notification, notice->role());
  EXPECT_EQ(status, notice->parent());

  struct Step {
    const char* key;
    const char* said;
  };
  for (const Step& step :
       {Step{"7", "7"}, Step{"plus", "blank"}, Step{"2", "2"}, Step{"equals", "9"},
        Step{"point", "9 point"}, Step{"on off", "display off"}, Step{"5", "display off"},
        Step{"on off", "blank"}, Step{"1", "1"}}) {
    SCOPED_TRACE(step.key);
    Press(Main(), step.key);
    EXPECT_EQ(QString(step.said), notice->text(QAccessible::Name));
  }
}

// The display's characters lie left to right inside it, and a point on one finds it again:
// flat review and mouse review read the value through them.
TEST_F(AccessibilityTest, DisplayCharactersHaveTheirPlaces) {
  Start();
  for (const char* key : {"1", "2", "point", "5"}) Press(Main(), key);
  QAccessibleTextInterface* text = Display()->textInterface();
  ASSERT_EQ(4, text->characterCount());
  const QRect display = Display()->rect();
  int right = display.left();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const QRect box = text->characterRect(i);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_TRUE(display.contains(box));
    EXPECT_GE(box.left(), right);
    right = box.right();
    EXPECT_EQ(i, text->offsetAtPoint(box.center()));
  }
  EXPECT_EQ(-1, text->offsetAtPoint(display.topLeft()));
}

// The display's rectangle in the calculator window's client area.
const QRect kDisplay(200, 56, 177, 33);

// The client-area columns where `after` differs from `before`, two pictures of the display.
std::pair<int, int> InkColumns(const QImage& before, const QImage& after) {
  int first = after.width();
  int last = -1;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      if (after.pixel(x, y) != before.pixel(x, y)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {kDisplay.left() + first, kDisplay.left() + last};
}

// Flat review, mouse review and magnifiers find a character by its box: the boxes lie where
// the number is drawn, at the display's right edge.
TEST_F(AccessibilityTest, DisplayCharactersAreWhereTheyAreDrawn) {
  Start();
  QWidget& window = program_.main()->form();
  const QImage empty = window.grab(kDisplay).toImage();
  for (const char* key : {"1", "2", "point", "5"}) Press(Main(), key);
  QAccessibleTextInterface* text = Display()->textInterface();
  ASSERT_EQ(4, text->characterCount());
  const QPoint origin = Main()->rect().topLeft();  // of the client area, on the screen
  const QRect first = text->characterRect(0).translated(-origin);
  const QRect last = text->characterRect(3).translated(-origin);
  // The display spans the client area's columns 200 to 376.
  EXPECT_GE(last.right(), 372);
  EXPECT_LE(last.right(), 376);
  const auto [inkLeft, inkRight] = InkColumns(empty, window.grab(kDisplay).toImage());
  EXPECT_LE(first.left(), inkLeft);
  EXPECT_GE(first.right() + 1, inkLeft);
  EXPECT_GE(last.right() + 1, inkRight);
  EXPECT_LE(last.left(), inkRight);
  // Mouse review over the 5 finds the 5.
  EXPECT_EQ(3, text->offsetAtPoint(origin + QPoint(inkRight, 72)));
}

// A piece of a flat review line: what one object reads, and where.
struct Zone {
  QRect box;
  QString text;
};

// A line as flat review reads it: its pieces left to right, the boxes of the first and the
// last piece in the order they were sorted in, and the height of its tallest piece.
struct ReadLine {
  QString text;
  QRect first;
  QRect last;
  int tallest = 0;
};

// The lines Orca's flat review reads from a window, by its own rules (flat_review.py of Orca
// 43 and 48): every shown child reads its text, placed by the box around its characters, or
// else its name, placed by its rectangle (Orca 48 reads a child without room too, at the
// window's corner; Orca 43 passes it by); pieces sorted by their tops join the line of the piece
// before when the two overlap in height and their middles lie within 5 pixels; a line reads
// its pieces left to right.
std::vector<ReadLine> FlatReview(QAccessibleInterface* window) {
  std::vector<Zone> zones;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    if (child->state().invisible) continue;
    Zone zone{child->rect(), child->text(QAccessible::Name)};
    if (QAccessibleTextInterface* text = child->textInterface();
        text && text->text(0, text->characterCount()).contains(QRegularExpression("\\w"))) {
      QRect box;
      for (int c = 0; c < text->characterCount(); ++c) box |= text->characterRect(c);
      if (!box.isEmpty()) zone = {box, text->text(0, text->characterCount())};
    }
    zones.push_back(zone);
  }
  std::stable_sort(zones.begin(), zones.end(),
                   [](const Zone& a, const Zone& b) { return a.box.top() < b.box.top(); });
  const auto sameLine = [](const QRect& a, const QRect& b) {
    const int overlap = std::min(a.bottom(), b.bottom()) + 1 - std::max(a.top(), b.top());
    return overlap > 0 && std::abs((a.top() + a.bottom()) - (b.top() + b.bottom())) <= 10;
  };
  std::vector<std::vector<Zone>> lines;
  for (const Zone& zone : zones) {
    if (lines.empty() || !sameLine(lines.back().back().box, zone.box)) lines.emplace_back();
    lines.back().push_back(zone);
  }
  std::vector<ReadLine> read;
  for (std::vector<Zone>& line : lines) {
    ReadLine readLine{{}, line.front().box, line.back().box};
    std::stable_sort(line.begin(), line.end(),
                     [](const Zone& a, const Zone& b) { return a.box.left() < b.box.left(); });
    QStringList words;
    for (const Zone& zone : line) {
      words << zone.text.simplified();
      readLine.tallest = std::max(readLine.tallest, zone.box.height());
    }
    readLine.text = words.join(' ');
    read.push_back(readLine);
  }
  return read;
}

QStringList FlatReviewLines(QAccessibleInterface* window) {
  QStringList texts;
  for (const ReadLine& line : FlatReview(window)) texts << line.text;
  return texts;
}

// The calculator's own keys, top to bottom, then the control panel's: the lines the Orca
// session hears too, kept in one file for both.
QStringList FaceLines() {
  QFile file(QStringLiteral(QUILLIX_FLAT_REVIEW_LINES));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    ADD_FAILURE() << "cannot read " << QUILLIX_FLAT_REVIEW_LINES;
    return {};
  }
  QStringList lines;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    if (!line.isEmpty() && !line.startsWith('#')) lines << line;
  }
  return lines;
}
const QStringList kFaceLines = FaceLines();

// Flat review reads the display, the calculator's keys as one block and the control panel as
// another, a row of keys to a line; the Exit hotspots only while a panel shows.
TEST_F(AccessibilityTest, FlatReviewReadsTheBodyThenTheControlPanel) {
  Start();
  EXPECT_EQ(QStringList{"blank"} + kFaceLines, FlatReviewLines(Main()));
  for (const char* key : {"1", "2", "point", "5"}) Press(Main(), key);
  EXPECT_EQ(QStringList{"12.5"} + kFaceLines, FlatReviewLines(Main()));

  Press(Main(), "tips");
  const QStringList withTip = QStringList{ToQString(face::kFirstTipText).simplified(), "12.5"} +
                              kFaceLines + QStringList{"exit panel exit panel, right part"};
  EXPECT_EQ(withTip, FlatReviewLines(Main()));
  Press(Main(), "exit panel");
  EXPECT_EQ(QStringList{"12.5"} + kFaceLines, FlatReviewLines(Main()));
  Press(Main(), "about");
  const QStringList withAbout = FlatReviewLines(Main());
  EXPECT_EQ(QStringList{"12.5"} + kFaceLines, withAbout.mid(0, 1 + kFaceLines.size()));
  EXPECT_TRUE(withAbout.contains("exit panel exit panel, right part"));
}

// Flat review joins a piece to the line before when their middles lie within 5 pixels: the
// middles of two lines read one after the other stay at least 10 apart, so that a key moved
// by a few pixels cannot run two lines together. A key's text reaches up from it only as far
// as the order needs, never higher than the calculator's painted body, from row 8 of the
// window to row 394: 387 pixels.
TEST_F(AccessibilityTest, ReadingLinesStayApart) {
  const auto checkApart = [](QAccessibleInterface* window) {
    const std::vector<ReadLine> lines = FlatReview(window);
    for (std::size_t i = 1; i < lines.size(); ++i) {
      SCOPED_TRACE(lines[i - 1].text.toStdString() + " / " + lines[i].text.toStdString());
      const QRect& above = lines[i - 1].last;
      const QRect& below = lines[i].first;
      EXPECT_GE(std::abs((below.top() + below.bottom()) - (above.top() + above.bottom())), 20);
    }
    return lines;
  };
  {
    SCOPED_TRACE("Splash");
    checkApart(Splash());
  }
  Start();
  constexpr int kBodyHeight = 387;
  for (const ReadLine& line : checkApart(Main())) {
    EXPECT_LE(line.tallest, kBodyHeight) << line.text.toStdString();
  }
  for (const char* panel : {"tips", "about"}) {
    SCOPED_TRACE(panel);
    Press(Main(), panel);
    checkApart(Main());
  }
}

// Orca clicks a reviewed key in the middle of its first character's extents, which Qt's
// bridge gives as the box around the first two characters: that lies inside the key.
TEST_F(AccessibilityTest, ReviewedKeysAreClickedInside) {
  Start();
  for (int i = 0; i < Main()->childCount(); ++i) {
    QAccessibleInterface* child = Main()->child(i);
    if (child->role() != QAccessible::Button || child->rect().isEmpty()) continue;
    SCOPED_TRACE(child->text(QAccessible::Name).toStdString());
    QAccessibleTextInterface* text = child->textInterface();
    ASSERT_NE(nullptr, text);
    const QRect clicked = text->characterRect(0) | text->characterRect(1);
    EXPECT_TRUE(child->rect().contains(clicked.center()));
  }
}

// Press runs from the event loop: the call returns before the click, so a modal question
// the click opens cannot block the caller.
TEST_F(AccessibilityTest, PressClicksOnceTheEventLoopRuns) {
  Start();
  QAccessibleInterface* seven = ChildNamed(Main(), QAccessible::Button, QStringLiteral("7"));
  ASSERT_NE(nullptr, seven);
  seven->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(QString("blank"), DisplayText());
  QCoreApplication::processEvents();
  EXPECT_EQ(QString("7"), DisplayText());

  dialogs_.yesNoAnswers = {false};
  QAccessibleInterface* quit = ChildNamed(Main(), QAccessible::Button, QStringLiteral("quit"));
  quit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(dialogs_.questions.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(1u, dialogs_.questions.size());
  EXPECT_EQ(0, end_.calls);
}

// The display keeps its name and publishes its text (its changes are announced through the
// platform's bridge, which the AT-SPI session test listens to).
TEST_F(AccessibilityTest, DisplayPublishesItsText) {
  Start();
  for (const char* key : {"7", "plus", "2", "equals"}) Press(Main(), key);
  ASSERT_NE(nullptr, Display());
  EXPECT_EQ(QString("display"), Display()->text(QAccessible::Name));
  EXPECT_EQ(QString("9"), DisplayText());
  EXPECT_EQ(QString("9"), Display()->text(QAccessible::Description));
  EXPECT_EQ(QString("9"), Display()->textInterface()->text(0, -1));
  EXPECT_EQ(QString(), Display()->textInterface()->text(1, -1));

  Press(Main(), "on off");
  EXPECT_EQ(QString(), program_.main()->digital().text());
}

// An empty display reads "blank" and one switched off "display off", in flat review and under
// the mouse, as the announcements say.
TEST_F(AccessibilityTest, DisplayReadsBlankAndOff) {
  Start();
  const QPoint origin = Main()->rect().topLeft();
  // Mouse review over the middle of the display finds the word.
  const auto readUnderPointer = [&] {
    QAccessibleTextInterface* text = Display()->textInterface();
    const int at = text->offsetAtPoint(origin + QPoint(288, 72));
    EXPECT_TRUE(kDisplay.contains(text->characterRect(at).translated(-origin)));
    return text->text(at, at + 1);
  };
  EXPECT_EQ(QString("blank"), DisplayText());
  EXPECT_EQ(QString("a"), readUnderPointer());
  EXPECT_FALSE(Display()->state().invisible);
  Press(Main(), "on off");
  EXPECT_EQ(QString("display off"), DisplayText());
  EXPECT_EQ(QString("a"), readUnderPointer());
  EXPECT_FALSE(Display()->state().invisible);
  EXPECT_EQ(kDisplay, Display()->rect().translated(-origin));
  Press(Main(), "on off");
  Press(Main(), "7");
  EXPECT_EQ(QString("7"), DisplayText());
}

// A panel text is readable while shown and marked invisible otherwise.
TEST_F(AccessibilityTest, TipTextIsShownToAssistiveTechnologyWithItsPanel) {
  Start();
  auto tip = [&](std::string_view text) {
    return ChildNamed(Main(), QAccessible::StaticText, ToQString(text));
  };
  ASSERT_NE(nullptr, tip(face::kFirstTipText));
  EXPECT_TRUE(tip(face::kFirstTipText)->state().invisible);
  Press(Main(), "tips");
  EXPECT_FALSE(tip(face::kFirstTipText)->state().invisible);
  EXPECT_EQ(ToQString(face::kFirstTipText), tip(face::kFirstTipText)->textInterface()->text(0, -1));
  EXPECT_TRUE(tip(face::kSecondTipText)->state().invisible);
  Press(Main(), "exit panel");
  EXPECT_TRUE(tip(face::kFirstTipText)->state().invisible);
}

}  // namespace
}  // namespace quillix
