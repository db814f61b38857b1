// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The windows on a real X server, where another program can destroy them and the mouse is
// the server's. run_on_xvfb.sh starts the server and runs this with QT_QPA_PLATFORM=xcb.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <functional>

#include "face_table.h"
#include "program.h"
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

class DestroyedByAnotherProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    main_.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_.form()));
  }
  template <class What>
  void Click(What what) {
    main_.controls().Of(RowFor(face::FaceTable, what)).Click();
  }
  QString Display() const { return main_.digital().text(); }

  platform::QtDialogs dialogs_;
  testing::RecordingProgramEnd end_;
  MainWindow main_{dialogs_, end_};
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

}  // namespace
}  // namespace quillix
