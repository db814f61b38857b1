// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// What the program asks of the window system whatever it is: the buttons of the title bars,
// and the X11-only watch left out elsewhere.
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include "destroyed_windows.h"
#include "program.h"
#include "splash_table.h"
#include "window_test_support.h"

namespace quillix {
namespace {

// The flags a title bar is drawn from, by the window manager or by Qt itself where the
// compositor draws none: a fixed-size window offers minimise and close, and no maximise.
void ExpectNoMaximise(QWidget& window) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const Qt::WindowFlags flags : {window.windowFlags(), window.windowHandle()->flags()}) {
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
  }
  // Qt's own title bar on GNOME draws maximise anyway, and the desktop has its shortcuts:
  // whatever asks for these states, the window takes them back.
  for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
    window.setWindowState(state);
    QCoreApplication::processEvents();
    EXPECT_EQ(Qt::WindowNoState, window.windowState()) << "asked for " << state;
  }
}

TEST(TitleBar, FixedSizeWindowsOfferNoMaximise) {
  testing::ScriptedDialogs dialogs;
  testing::RecordingProgramEnd end;
  Program program(dialogs, end);
  program.ShowSplash();
  {
    SCOPED_TRACE("splash");
    ExpectNoMaximise(program.splash().form());
  }
  program.splash().controls().Of(RowFor(splash::SplashTable, SplashAction::Start)).Click();
  ASSERT_NE(nullptr, program.main());
  SCOPED_TRACE("calculator");
  ExpectNoMaximise(program.main()->form());
}

// Only X lets another client destroy our windows; the watch for that is left out elsewhere.
TEST(DestroyedWindowWatch, NotSetUpOffX11) {
  ASSERT_NE(QString("xcb"), QGuiApplication::platformName());
  EXPECT_FALSE(platform::WatchForDestroyedWindows());
}

}  // namespace
}  // namespace quillix
