// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The windows on a real X server, where another program can destroy them and the mouse is
// the server's. run_on_xvfb.sh starts the server and runs this with QT_QPA_PLATFORM=xcb.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <functional>

#include "calculator_on_screen.h"
#include "face_table.h"
#include "program.h"
#include "program_on_splash.h"
#include "window_test_support.h"

namespace quillix {
namespace {

// Destroys a window as another X client would.
void DestroyWindow(const QWidget& window) {
  ASSERT_EQ(0, QProcess::execute("xdotool", {"windowclose", QString::number(window.winId())}));
}

// Once a modal dialog is shown, destroys its window; the waiter fails a dialog that still
// waits after that.
class DestroyNextDialog {
 public:
  bool destroyedOne() const { return destroyed_; }

 private:
  bool destroyed_ = false;
  testing::DialogWaiter waiter_{[this](QDialog& dialog, std::chrono::milliseconds) {
    if (std::exchange(destroyed_, true)) return;
    DestroyWindow(dialog);
  }};
};

class DestroyedByAnotherProgram : public testing::CalculatorOnScreen<platform::QtDialogs> {
 protected:
  // Clicks the control itself, as a click completed on it would.
  template <class What>
  void Click(What what) {
    main_.controls().Of(RowFor(face::FaceTable, what)).Click();
  }
};

TEST_F(DestroyedByAnotherProgram, QuitQuestionAnswersNo) {
  DestroyNextDialog destroy;
  Click(MainAction::Quit);
  EXPECT_TRUE(destroy.destroyedOne());
  EXPECT_EQ(0, end_.calls);
  EXPECT_TRUE(main_.form().isVisible());
}

TEST_F(DestroyedByAnotherProgram, MessageEndsAsIfAnsweredOk) {
  QTest::keyClicks(&main_.form(), "171");
  DestroyNextDialog destroy;
  Click(KeyId::Factorial);  // Overflow
  EXPECT_TRUE(destroy.destroyedOne());
  QTest::keyClicks(&main_.form(), "2");  // the calculator takes keys again
  EXPECT_TRUE(Display().endsWith('2')) << Display().toStdString();
}

TEST_F(DestroyedByAnotherProgram, ColourChooserEndsAsCancelled) {
  DestroyNextDialog destroy;
  Click(MainAction::Font);
  EXPECT_TRUE(destroy.destroyedOne());
  EXPECT_EQ(QColor(Qt::black), main_.digital().textColour());
}

TEST_F(DestroyedByAnotherProgram, CalculatorEndsTheProgram) {
  DestroyWindow(main_.form());
  EXPECT_TRUE(QTest::qWaitFor([this] { return end_.calls == 1; }, 10000));
}

// Two clicks of the real mouse on Start, the second after the calculator has opened over the
// splash and while it still makes a double click.
TEST(DoubleClickOnStartOnX, LeavesTheCalculatorDisplayEmpty) {
  testing::ScriptedDialogs dialogs;
  testing::RecordingProgramEnd end;
  Program program(dialogs, end);
  program.ShowSplash();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.splash().form()));
  const QPoint global = program.splash().form().mapToGlobal(QPoint(210, 360));
  QProcess xdotool;
  xdotool.start("xdotool", {"mousemove", QString::number(global.x()), QString::number(global.y()),
                            "click", "--repeat", "2", "--delay", "250", "1"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000));
  QTest::qWait(300);
  ASSERT_NE(nullptr, program.main());
  ASSERT_EQ(&program.main()->controls().Of(RowFor(face::FaceTable, KeyId::Digit0)),
            program.main()->form().childAt(program.main()->form().mapFromGlobal(global)));
  EXPECT_EQ(QString(), program.main()->digital().text());
}

// Rests the X server's pointer on a point of a window's client area, as a user's mouse does.
void RestPointerAt(const QWidget& form, QPoint point) {
  const QPoint global = form.mapToGlobal(point);
  ASSERT_EQ(0, QProcess::execute("xdotool", {"mousemove", QString::number(global.x()),
                                             QString::number(global.y())}));
}

// The text of the tooltip window mapped on the X server now, or "no tooltip".
QString TooltipOnScreen() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->inherits("QTipLabel") || !window->isVisible()) continue;
    if (!window->windowHandle() || !window->windowHandle()->isExposed()) continue;
    if (auto* label = qobject_cast<QLabel*>(window)) return label->text();
  }
  return QStringLiteral("no tooltip");
}

// The tooltip that appears where the pointer rests, once it has stayed on screen for half a
// second (one closed as soon as it opened never counts), or "no tooltip" after five seconds.
QString TooltipAfterResting(const QWidget& form, QPoint point) {
  QToolTip::hideText();
  RestPointerAt(form, point);
  QString seen;
  // A time-out is no failure of its own: the tooltip on screen then is the answer.
  static_cast<void>(QTest::qWaitFor(
      [&] {
        seen = TooltipOnScreen();
        if (seen == QLatin1String("no tooltip")) return false;
        QTest::qWait(500);
        return TooltipOnScreen() == seen;
      },
      5000));
  return TooltipOnScreen();
}

// The real pointer resting on the windows shows each tooltip on the X server: the key's, an
// oval button's, the display's whole number when the display shows only its end, the splash
// window's. Exit's only while a panel is open.
class TooltipsOnX : public testing::ProgramOnSplash {
 protected:
  void SetUp() override {
    testing::ProgramOnSplash::SetUp();
    // Qt shows tooltips for the active window only; on a bare X server nobody activates it.
    splash().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&splash()));
  }
  QWidget& ActiveCalculator() {
    QWidget& main = StartCalculator();
    main.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    return main;
  }
  std::string Tip(const QWidget& form, QPoint point) {
    return TooltipAfterResting(form, point).toStdString();
  }
};

TEST_F(TooltipsOnX, SplashKeysOvalsAndTheDisplay) {
  EXPECT_EQ("Open the calculator", Tip(splash(), {225, 368}));
  QWidget& main = ActiveCalculator();
  EXPECT_EQ("Seven", Tip(main, {220, 230}));
  EXPECT_EQ("Choose the colour of the display's numbers", Tip(main, {52, 211}));
  const QString cut =
      QStringLiteral("12345678901234567890123456789012345678901234567890.123456789");
  QTest::keyClicks(&main, cut);  // too long to shrink: the display shows "…" and its end
  EXPECT_EQ(cut.toStdString(), Tip(main, {290, 72}));
}

TEST_F(TooltipsOnX, ExitOnlyWhileAPanelIsOpen) {
  QWidget& main = ActiveCalculator();
  EXPECT_EQ("no tooltip", Tip(main, {570, 320}));  // the bare swirl
  testing::ClickAt(main, {50, 260});               // Tips
  EXPECT_EQ("Close the panel", Tip(main, {570, 320}));
  testing::ClickAt(main, {570, 320});  // Exit
  EXPECT_EQ("no tooltip", Tip(main, {525, 350}));
}

}  // namespace
}  // namespace quillix
