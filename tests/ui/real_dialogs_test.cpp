// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The real Qt dialogs, answered by the test the way a user would: a click on a button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTest>

#include "face_table.h"
#include "main_window.h"
#include "window_test_support.h"

namespace quillix {
namespace {

// ClickOn fills this in while the message box is open, and the test reads it once the click that
// opened the box has returned.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::Information;
  QStringList buttons;
  int width = 0;
};

// Notes what a message box shows, then clicks its `answer` button.
testing::DialogWaiter::Answer ClickOn(QMessageBox::StandardButton answer, SeenBox& seen) {
  // The lambda holds `seen` by reference, so the SeenBox must outlive the waiter that holds the
  // lambda; the time argument is ignored.
  return [answer, &seen](QDialog& dialog, std::chrono::milliseconds) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    // An ASSERT here returns from the lambda alone, with no click, and records the failure.
    ASSERT_NE(nullptr, box) << "a dialog other than a message box";
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons.clear();
    // Mnemonic ampersands are removed so that, for example, "&Yes" compares equal to "Yes".
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text().remove('&');
    // The width including the window frame, which the title bar checks compare with TitleBarWidth.
    seen.width = box->frameGeometry().width();
    QTest::mouseClick(box->button(answer), Qt::LeftButton);
  };
}

class RealQuitQuestion : public ::testing::TestWithParam<bool> {};

TEST_P(RealQuitQuestion, ClickedAnswerDecides) {
  const bool yes = GetParam();
  platform::QtDialogs dialogs;
  testing::RecordingProgramEnd end;
  MainWindow main(dialogs, end);
  main.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.form()));
  // The typed digits let the test check that the display is untouched whichever answer is given.
  QTest::keyClicks(&main.form(), "42");
  SeenBox seen;
  // The waiter must exist before the click, because the question opens and is answered within that
  // click.
  testing::DialogWaiter waiter(ClickOn(yes ? QMessageBox::Yes : QMessageBox::No, seen));
  testing::ClickAt(main.form(), testing::PointOn(MainAction::Quit));
  EXPECT_EQ(QString("Quillix"), seen.title);
  EXPECT_EQ(QString("Are you sure you want to quit"), seen.text);
  EXPECT_EQ(QMessageBox::NoIcon, seen.icon);
  EXPECT_EQ(QStringList({"Yes", "No"}), seen.buttons);
  // Yes ends the program once; No never ends it.
  EXPECT_EQ(yes ? 1 : 0, end.calls);
  EXPECT_EQ(QString("42"), main.digital().text());
}

INSTANTIATE_TEST_SUITE_P(Answers, RealQuitQuestion, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Yes" : "No"; });

// Ways of leaving the quit question without clicking a button.
enum class Dismissal { Escape, CloseBox };

// Once a message box is open, leaves it as `how` says.
void DismissNextMessageBox(Dismissal how, bool& seen) {
  // The timer is parented to the application, so it outlives this function, and it polls every 10
  // ms until a visible message box is the active modal widget.
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, how, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Polls made before the box opens, or while it is still hidden, do nothing, and the timer
    // keeps running.
    if (!box || !box->isVisible()) return;
    // The timer is deleted once control returns to the event loop, so no later box is dismissed by
    // it.
    poll->deleteLater();
    seen = true;
    switch (how) {
      case Dismissal::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
      case Dismissal::CloseBox: {
        // What the window system sends when its close box is clicked.
        QCloseEvent close;
        // The close event goes to the QWindow rather than the widget, the same path a close-box
        // click takes.
        QApplication::sendEvent(box->windowHandle(), &close);
        break;
      }
    }
  });
  poll->start(10);
}

class QuitQuestionDismissed : public ::testing::TestWithParam<Dismissal> {};

TEST_P(QuitQuestionDismissed, AnswersNo) {
  platform::QtDialogs dialogs;
  testing::RecordingProgramEnd end;
  MainWindow main(dialogs, end);
  main.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.form()));
  QTest::keyClicks(&main.form(), "42");
  bool seen = false;
  // The poll is started before the click, because the question opens within the click and must be
  // dismissed there.
  DismissNextMessageBox(GetParam(), seen);
  testing::ClickAt(main.form(), testing::PointOn(MainAction::Quit));
  EXPECT_TRUE(seen);
  EXPECT_EQ(0, end.calls);
  // No modal widget remaining shows that the box was closed, not just answered.
  EXPECT_EQ(nullptr, QApplication::activeModalWidget());
  EXPECT_TRUE(main.form().isVisible());
  EXPECT_EQ(QString("42"), main.digital().text());
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitQuestionDismissed,
                         ::testing::Values(Dismissal::Escape, Dismissal::CloseBox),
                         [](const auto& info) {
                           return info.param == Dismissal::Escape ? "Escape" : "CloseBox";
                         });

TEST(RealMessage, OverflowBoxHasOnlyOk) {
  platform::QtDialogs dialogs;
  SeenBox seen;
  testing::DialogWaiter waiter(ClickOn(QMessageBox::Ok, seen));
  dialogs.ShowMessage(nullptr, "Overflow");
  EXPECT_EQ(QString("Quillix"), seen.title);
  EXPECT_EQ(QString("Overflow"), seen.text);
  EXPECT_EQ(QStringList({"OK"}), seen.buttons);
}

// A title bar shows the title in a bold face beside the window menu and the minimise,
// maximise and close buttons, each about 32 pixels wide.
int TitleBarWidth() {
  QFont bold = QApplication::font();
  bold.setBold(true);
  // Four buttons of 32 pixels each: a title 60 pixels wide, for example, needs a box at least 188
  // pixels wide.
  return QFontMetrics(bold).horizontalAdvance("Quillix") + 4 * 32;
}

class TitleFits : public ::testing::TestWithParam<const char*> {};

TEST_P(TitleFits, BoxIsWideEnoughForItsTitle) {
  platform::QtDialogs dialogs;
  SeenBox seen;
  testing::DialogWaiter waiter(ClickOn(QMessageBox::Ok, seen));
  dialogs.ShowMessage(nullptr, GetParam());
  EXPECT_EQ(QString(GetParam()), seen.text);
  EXPECT_GE(seen.width, TitleBarWidth());
}

// The names come from the index, because gtest names cannot hold the spaces and full stop of the
// second text.
INSTANTIATE_TEST_SUITE_P(Messages, TitleFits,
                         ::testing::Values("Overflow", "Cannot divide by zero."),
                         [](const auto& info) { return info.index == 0 ? "Overflow" : "Fault"; });

TEST(TitleFitsQuestion, QuitQuestionIsWideEnoughForItsTitle) {
  platform::QtDialogs dialogs;
  SeenBox seen;
  // Clicking No makes AskYesNo return false, which the next line checks.
  testing::DialogWaiter waiter(ClickOn(QMessageBox::No, seen));
  EXPECT_FALSE(dialogs.AskYesNo(nullptr, "Are you sure you want to quit"));
  EXPECT_GE(seen.width, TitleBarWidth());
}

}  // namespace
}  // namespace quillix
