// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// What assistive technology is handed for both windows: roles, spoken names, the Press
// action and the display's text, read through Qt's accessibility interfaces.
#include "accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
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

void Press(QAccessibleInterface* window, const QString& name) {
  QAccessibleInterface* button = ChildNamed(window, QAccessible::Button, name);
  ASSERT_NE(nullptr, button) << name.toStdString();
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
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
      ++listed;
      const QString name = text && row.accessibleName.empty() ? ToQString(row.Caption())
                                                              : ToQString(row.accessibleName);
      QAccessibleInterface* child =
          ChildNamed(iface, button ? QAccessible::Button : QAccessible::StaticText, name);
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

// Flat review reads a line from the texts whose characters lie at one height. Each row of
// each area of the face is one such line, and no line joins two areas.
TEST_F(AccessibilityTest, FlatReviewLinesFollowTheFacesAreas) {
  Start();
  std::map<int, QSet<QString>> lines;  // by the height of the names' characters
  for (int i = 0; i < Main()->childCount(); ++i) {
    QAccessibleInterface* child = Main()->child(i);
    if (child->role() != QAccessible::Button || child->state().invisible) continue;
    QAccessibleTextInterface* text = child->textInterface();
    ASSERT_NE(nullptr, text) << child->text(QAccessible::Name).toStdString();
    const QRect first = text->characterRect(0);
    EXPECT_TRUE(child->rect().contains(first.center()));  // a click there reaches the button
    EXPECT_EQ(first.y(), text->characterRect(text->characterCount() - 1).y());
    lines[first.y()].insert(child->text(QAccessible::Name));
  }
  QList<QSet<QString>> read;
  for (const auto& [height, names] : lines) read.append(names);
  for (const QSet<QString>& line : {
           QSet<QString>{"on off", "clear entry", "recall X", "recall Y", "quit"},
           QSet<QString>{"sine", "cosine", "tangent"},
           QSet<QString>{"close", "factorial"},
           QSet<QString>{"arctangent", "store X", "store Y"},
           QSet<QString>{"clear entry, control panel", "integer to octal"},
           QSet<QString>{"7", "8", "9", "times"},
           QSet<QString>{"4", "5", "6", "minus"},
           QSet<QString>{"0", "point", "divide", "equals"},
       }) {
    EXPECT_TRUE(read.contains(line)) << QStringList(line.values()).join(", ").toStdString();
  }
}

// Press runs from the event loop: the call returns before the click, so a modal question
// the click opens cannot block the caller.
TEST_F(AccessibilityTest, PressClicksOnceTheEventLoopRuns) {
  Start();
  QAccessibleInterface* seven = ChildNamed(Main(), QAccessible::Button, QStringLiteral("7"));
  ASSERT_NE(nullptr, seven);
  seven->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(QString(), DisplayText());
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
  EXPECT_TRUE(Display()->state().invisible);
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
