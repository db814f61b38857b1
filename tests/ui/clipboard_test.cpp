// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// What Ctrl+C and the display's context menu put on the clipboard, for each way the display
// can look: a short number, one long enough to shrink, one long enough to be cut behind an
// ellipsis, an empty display and a display switched off. The clipboard holds a word of the
// user's own before each copy, so a copy that leaves it alone shows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "calculator_on_screen.h"

namespace quillix {
namespace {

// Texts compared as std::string, which a failure prints as text.
std::string Str(const QString& text) { return text.toStdString(); }

const QPoint kDisplay(290, 72);
const QPoint kOn(217, 102);
const QString kUsersOwn = QStringLiteral("the user's own text");

const QString kShort = QStringLiteral("3.25");
const QString kShrinks = QStringLiteral("123456789012345678901234567890.12345");  // 36
const QString kCut = QStringLiteral("12345678901234567890123456789012345678901234567890.123456789");

class Clipboard : public testing::CalculatorOnScreen<> {
 protected:
  // Where the display draws its first character, through the interface a screen reader reads
  // it by: empty when the character is cut off.
  QRect FirstCharacter() {
    QWidget* display = form().childAt(kDisplay);
    QAccessibleInterface* face = display ? QAccessible::queryAccessibleInterface(display) : nullptr;
    if (!face || !face->textInterface()) return {};
    return face->textInterface()->characterRect(0);
  }

  QString CopiedByCtrlC() {
    QApplication::clipboard()->setText(kUsersOwn);
    QTest::keyClick(&form(), Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
  }

  // What a right click on the display opens: its entries, each marked when greyed out, or
  // "no menu". The menu is closed again untouched.
  QString MenuOnTheDisplay() {
    QString seen = QStringLiteral("no menu");
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible()) return;
      poll.stop();
      QStringList entries;
      for (QAction* action : menu->actions()) {
        entries << action->text() + (action->isEnabled() ? "" : " (greyed out)");
      }
      seen = entries.join(" | ");
      menu->close();
    });
    poll.start(5);
    QTest::mouseClick(form().windowHandle(), Qt::RightButton, {}, kDisplay);
    QTest::qWait(50);
    return seen;
  }

  // A right click on the display and a click on the menu's Copy. Where no menu opens (the
  // display switched off leaves the face there), the clipboard keeps what it held.
  QString CopiedByMenu() {
    QApplication::clipboard()->setText(kUsersOwn);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible()) return;
      poll.stop();
      const QList<QAction*> actions = menu->actions();
      EXPECT_EQ(1, actions.size());
      for (QAction* action : actions) {
        if (action->text() != QLatin1String("Copy")) continue;
        QPointer<QMenu> open(menu);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        if (open && open->isVisible()) open->close();  // a greyed-out Copy leaves it open
        return;
      }
      ADD_FAILURE() << "the menu has no Copy";
      menu->close();
    });
    poll.start(5);
    QTest::mouseClick(form().windowHandle(), Qt::RightButton, {}, kDisplay);
    QTest::qWait(50);
    return QApplication::clipboard()->text();
  }
};

TEST_F(Clipboard, ShortShrunkAndCutNumbersAreCopiedWhole) {
  QTest::keyClicks(&form(), kShort);
  const QRect full = FirstCharacter();
  ASSERT_FALSE(full.isEmpty());
  EXPECT_EQ(Str(kShort), Str(CopiedByCtrlC()));
  EXPECT_EQ(Str(kShort), Str(CopiedByMenu()));

  testing::ClickAt(form(), {248, 102});  // CE
  QTest::keyClicks(&form(), kShrinks);
  const QRect shrunk = FirstCharacter();
  ASSERT_FALSE(shrunk.isEmpty()) << "cut, not shrunk";
  ASSERT_LT(shrunk.height(), full.height()) << "not shrunk";
  EXPECT_EQ(Str(kShrinks), Str(CopiedByCtrlC()));
  EXPECT_EQ(Str(kShrinks), Str(CopiedByMenu()));

  testing::ClickAt(form(), {248, 102});
  QTest::keyClicks(&form(), kCut);
  ASSERT_TRUE(FirstCharacter().isEmpty()) << "the start of the number is not cut off";
  EXPECT_EQ(Str(kCut), Str(CopiedByCtrlC()));
  EXPECT_EQ(Str(kCut), Str(CopiedByMenu()));
}

// Copy never throws away what the clipboard held for nothing, and never hands out digits the
// screen does not show: an empty display offers a greyed-out Copy and copies nothing, a display
// switched off opens no menu and Ctrl+C copies nothing, also after digits typed unseen; switched
// on again, the display copies what it then shows.
TEST_F(Clipboard, NothingShownNothingCopied) {
  EXPECT_EQ(Str(kUsersOwn), Str(CopiedByCtrlC()));
  EXPECT_EQ(std::string("Copy (greyed out)"), Str(MenuOnTheDisplay()));
  EXPECT_EQ(Str(kUsersOwn), Str(CopiedByMenu()));

  QTest::keyClicks(&form(), "42");
  testing::ClickAt(form(), kOn);  // off
  EXPECT_EQ(Str(kUsersOwn), Str(CopiedByCtrlC()));
  EXPECT_EQ(std::string("no menu"), Str(MenuOnTheDisplay()));
  QTest::keyClicks(&form(), "77");
  EXPECT_EQ(Str(kUsersOwn), Str(CopiedByCtrlC()));
  EXPECT_EQ(Str(kUsersOwn), Str(CopiedByMenu()));

  testing::ClickAt(form(), kOn);  // on again, and empty
  EXPECT_EQ(Str(kUsersOwn), Str(CopiedByCtrlC()));
  QTest::keyClicks(&form(), "5");
  EXPECT_EQ(std::string("Copy"), Str(MenuOnTheDisplay()));
  EXPECT_EQ(std::string("5"), Str(CopiedByCtrlC()));
  EXPECT_EQ(std::string("5"), Str(CopiedByMenu()));
}

}  // namespace
}  // namespace quillix
