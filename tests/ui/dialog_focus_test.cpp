// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The real dialogs against a click or a key on the calculator behind them: where the dialog
// focus watch runs (Wayland), the dialog comes back to the front with the focus and still
// blocks the calculator; elsewhere the program leaves the dialog to the window system and
// never hides it.
#include "dialog_focus.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

#include "calculator_on_screen.h"
#include "face_table.h"

namespace quillix {
namespace {

struct Seen {
  bool dialogShown = false;
  bool backInFront = false;
  bool stillModal = false;
  QString displayWhileOpen;
};

struct Case {
  const char* name;
  const char* typedBefore;
  std::function<QPoint()> opener;  // where the click that opens the dialog lands
  QString display;                 // after the dialog is cancelled
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class DialogInFront : public testing::CalculatorOnScreen<platform::QtDialogs>,
                      public ::testing::WithParamInterface<Case> {
 protected:
  // The watch SetUpApplication sets up on Wayland, here on the offscreen platform, where
  // the test plays the compositor that gives the calculator the focus.
  void SetUp() override {
    watch_ = platform::WatchDialogFocus(platform::WindowSystem::Wayland);
    CalculatorOnScreen::SetUp();
  }

  // Once a dialog is up: the calculator takes the focus, as a compositor gives it on a click,
  // then a click on its 7 and a typed 5 arrive; the dialog is then cancelled.
  void ClickBehindNextDialog(Seen& seen) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, &seen] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog) return;
      poll->deleteLater();
      seen.dialogShown = true;
      main_.form().activateWindow();
      testing::ClickAt(main_.form(), testing::PointOn(KeyId::Digit7));
      QTest::keyClick(main_.form().windowHandle(), Qt::Key_5);
      seen.backInFront = QTest::qWaitFor(
          [dialog] { return dialog->isVisible() && QApplication::activeWindow() == dialog; });
      seen.stillModal = QApplication::activeModalWidget() == dialog;
      seen.displayWhileOpen = Display();
      dialog->reject();
    });
    poll->start(10);
  }

  void TearDown() override { delete watch_; }

  QObject* watch_ = nullptr;
};

TEST_P(DialogInFront, ClickOnTheCalculatorBringsTheDialogBack) {
  const Case& c = GetParam();
  Type(c.typedBefore);
  Seen seen;
  ClickBehindNextDialog(seen);
  ClickAt(c.opener());
  EXPECT_TRUE(seen.dialogShown);
  EXPECT_TRUE(seen.backInFront);
  EXPECT_TRUE(seen.stillModal);
  EXPECT_EQ(QString(c.typedBefore), seen.displayWhileOpen);
  EXPECT_EQ(c.display, Display());
  EXPECT_EQ(0, end_.calls);
  EXPECT_EQ(QColor(Qt::black), main_.digital().textColour());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogInFront,
    ::testing::Values(
        Case{"QuitQuestion", "42", [] { return testing::PointOn(MainAction::Quit); }, "42"},
        Case{"Fault", "", [] { return testing::PointOn(KeyId::Reciprocal); }, ""},
        Case{"Overflow", "171", [] { return testing::PointOn(KeyId::Factorial); }, "171"},
        Case{"ColourChooser", "8", [] { return testing::PointOn(MainAction::Font); }, "8"}),
    [](const auto& info) { return std::string(info.param.name); });

// Hides of any dialog, counted.
class HideCounter final : public QObject {
 public:
  int hides = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && qobject_cast<QDialog*>(watched)) ++hides;
    return false;
  }
};

// As the program sets itself up on a window system that keeps dialogs in front (X11, and the
// offscreen platform here), a dialog is left alone: the calculator taking the focus does not
// hide it and show it again.
TEST(DialogFocus, DialogLeftAloneWhereItStaysInFront) {
  EXPECT_FALSE(platform::DialogsFallBehind());
  platform::QtDialogs dialogs;
  testing::RecordingProgramEnd end;
  MainWindow main(dialogs, end);
  main.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.form()));
  HideCounter counter;
  qApp->installEventFilter(&counter);
  bool asked = false;
  testing::DialogWaiter waiter([&](QDialog& dialog, std::chrono::milliseconds open) {
    if (!asked) {
      asked = true;
      main.form().activateWindow();
      testing::ClickAt(main.form(), testing::PointOn(KeyId::Digit7));
      return;
    }
    if (open > std::chrono::milliseconds(200)) dialog.reject();
  });
  testing::ClickAt(main.form(), testing::PointOn(MainAction::Quit));
  qApp->removeEventFilter(&counter);
  EXPECT_TRUE(asked);
  EXPECT_EQ(1, counter.hides);  // only as it closes
  EXPECT_EQ(QString(), main.digital().text());
  EXPECT_EQ(0, end.calls);
}

}  // namespace
}  // namespace quillix
