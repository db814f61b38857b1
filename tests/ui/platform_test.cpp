// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// Pieces of the forms runtime that the windows lean on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <memory>

#include "control.h"
#include "destroyed_windows.h"
#include "dialog_focus.h"
#include "form.h"
#include "label_control.h"
#include "picture.h"
#include "preferred_font.h"
#include "window_system.h"

namespace quillix::platform {
namespace {

// A run of two or more spaces becomes one line break, and a single space is kept. A trailing run
// leaves a trailing newline, and a lone leading space stays as it is.
TEST(BreakAtSpaceRuns, RunsOfTwoOrMoreSpacesEndTheLine) {
  EXPECT_EQ(QString("a b\nc\nd"), BreakAtSpaceRuns("a b  c     d"));
  EXPECT_EQ(QString("ab\n"), BreakAtSpaceRuns("ab  "));
  EXPECT_EQ(QString(" x"), BreakAtSpaceRuns(" x"));
}

// One key event, made from its key, modifiers and text. `typed` is the character `TypedCharacter`
// must return, with 0 meaning no character at all.
struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  QString text;
  char32_t typed;
};

// The keypad comma yields '.' while the main keyboard's comma stays ','. Ctrl and Alt combinations
// and Return yield nothing, and Shift does not block a character.
const KeyCase kKeyCases[] = {
    {"Digit", Qt::Key_5, {}, "5", U'5'},
    {"Point", Qt::Key_Period, {}, ".", U'.'},
    {"CommaFromMainKeyboard", Qt::Key_Comma, {}, ",", U','},
    {"KeypadCommaIsThePoint", Qt::Key_Comma, Qt::KeypadModifier, ",", U'.'},
    {"KeypadPeriod", Qt::Key_Period, Qt::KeypadModifier, ".", U'.'},
    {"KeypadDigit", Qt::Key_7, Qt::KeypadModifier, "7", U'7'},
    {"ShortcutIsNoCharacter", Qt::Key_C, Qt::ControlModifier, "\x03", 0},
    {"AltDigitIsNoCharacter", Qt::Key_1, Qt::AltModifier, "1", 0},
    {"EnterIsNoCharacter", Qt::Key_Return, {}, "\r", 0},
    {"ShiftedCharacter", Qt::Key_Plus, Qt::ShiftModifier, "+", U'+'},
};

// Lets gtest name a failing case by its `name` instead of dumping the struct's bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class TypedCharacterTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TypedCharacterTest, KeyPressGivesItsCharacter) {
  const KeyCase& c = GetParam();
  const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
  // Both sides are cast to `uint32_t` so a mismatch prints as numbers rather than as `char32_t`
  // values.
  EXPECT_EQ(static_cast<std::uint32_t>(c.typed), static_cast<std::uint32_t>(TypedCharacter(event)));
}

INSTANTIATE_TEST_SUITE_P(Keys, TypedCharacterTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// "@2x" goes before the last extension. A path with no extension gets it appended, and a dot in a
// folder name does not count as an extension.
TEST(DensePath, InsertsTheDensityBeforeTheExtension) {
  EXPECT_EQ(QString(":/assets/MainFace@2x.jpg"), DensePath(":/assets/MainFace.jpg"));
  EXPECT_EQ(QString("a.b/face@2x"), DensePath("a.b/face"));
}

// Asked for ratio 2, the picture gives the @2x file at twice the pixel size, tagged with ratio 2.
// It therefore covers the same 600 x 400 logical area as the plain one.
TEST(Picture, DoubleDensityVersionCoversTheSameLogicalSize) {
  const Picture face(":/assets/MainFace.jpg");
  const QPixmap& plain = face.ForPixelRatio(1.0);
  const QPixmap& dense = face.ForPixelRatio(2.0);
  ASSERT_FALSE(plain.isNull());
  EXPECT_EQ(QSize(600, 400), plain.size());
  EXPECT_EQ(QSize(1200, 800), dense.size());
  EXPECT_EQ(2.0, dense.devicePixelRatio());
}

// Each program-wide watch is the application's, made once however often it is asked for, and
// only on the window systems that need it.
TEST(ApplicationWatches, MadeOnceForTheApplicationWhereNeeded) {
  // The same object comes back on every call, whatever window system is named, and the application
  // is its parent.
  QObject* presses = WatchPresses();  // SetUpApplication made it already
  ASSERT_NE(nullptr, presses);
  EXPECT_EQ(presses, WatchPresses(WindowSystem::Wayland));
  EXPECT_EQ(qApp, presses->parent());

  // The dialog focus watch exists only on Wayland, and a second request returns the first one. The
  // `unique_ptr` deletes it when the test ends.
  EXPECT_EQ(nullptr, WatchDialogFocus(WindowSystem::X11));
  EXPECT_EQ(nullptr, WatchDialogFocus(WindowSystem::Other));
  const std::unique_ptr<QObject> focus(WatchDialogFocus(WindowSystem::Wayland));
  ASSERT_NE(nullptr, focus);
  EXPECT_EQ(focus.get(), WatchDialogFocus(WindowSystem::Wayland));
  EXPECT_EQ(qApp, focus->parent());

  EXPECT_EQ(nullptr, WatchForDestroyedWindows(WindowSystem::Wayland));
  EXPECT_EQ(nullptr, WatchForDestroyedWindows(WindowSystem::Other));
}

// The test machines have DejaVu Sans and Nimbus Sans (scripts/install-deps).
TEST(PreferredFont, NarrowsToTheFirstFamilyTheMachineHas) {
  // Each case pairs a family list with the families of the narrowed font. The first installed
  // family alone is kept, in the spelling given, and size and boldness pass through unchanged.
  struct Case {
    QStringList wanted;
    QStringList drawn;
  };
  const Case cases[] = {
      {{"No Such Face", "DejaVu Sans"}, {"DejaVu Sans"}},
      {{"Nimbus Sans", "DejaVu Sans"}, {"Nimbus Sans"}},
      {{"DejaVu Sans", "Nimbus Sans"}, {"DejaVu Sans"}},
      {{"dejavu sans mono"}, {"dejavu sans mono"}},
      // None installed: Qt is left to choose from the whole list.
      {{"No Such Face", "Nor This One"}, {"No Such Face", "Nor This One"}},
  };
  for (const Case& c : cases) {
    QFont wanted;
    wanted.setFamilies(c.wanted);
    wanted.setPixelSize(13);
    wanted.setBold(true);
    const QFont installed = PreferredFont(wanted).Installed();
    EXPECT_EQ(c.drawn, installed.families()) << c.wanted.join(", ").toStdString();
    EXPECT_EQ(13, installed.pixelSize());
    EXPECT_TRUE(installed.bold());
  }
}

// Narrowing the list must not change the look: a label drawn in the installed family looks
// as one given that family directly.
TEST(PreferredFont, LabelLooksAsInTheInstalledFamily) {
  // The parent's font is a different family, so any fall-back to it would show up in the
  // comparison.
  QWidget window;
  window.setFont(QFont("Nimbus Sans", 11));
  QFont wanted;
  wanted.setFamilies({"No Such Face", "DejaVu Sans Mono"});
  wanted.setPixelSize(16);
  LabelControl preferring(&window, TextLayout::Centred);
  preferring.SetPreferredFont(std::make_shared<const PreferredFont>(wanted));
  LabelControl direct(&window, TextLayout::Centred);
  QFont mono("DejaVu Sans Mono");
  mono.setPixelSize(16);
  direct.setFont(mono);
  for (LabelControl* label : {&preferring, &direct}) {
    label->resize(120, 30);
    label->SetText("iiii WWWW");
    label->SetTextColour(Qt::black);
    label->SetFill(Qt::white);
  }
  // Only the drawn font is narrowed. `font()` still carries the whole wanted list, and the two
  // grabs must match pixel for pixel.
  EXPECT_EQ(QStringList{"DejaVu Sans Mono"}, preferring.DrawnFont().families());
  EXPECT_EQ(wanted.families(), preferring.font().families());
  EXPECT_EQ(direct.grab().toImage(), preferring.grab().toImage());
}

// Where the program goes through XWayland rather than natively on Wayland: on GNOME with a Qt
// before 6.8 and an X server at hand, unless the user chose the platform.
struct SessionCase {
  // One session: the desktop names as a colon-separated list, Qt's version, whether Wayland and an
  // X server are reachable, the platform the user named (empty if none), and the expected answer.
  const char* name;
  const char* desktops;
  const char* qt;
  bool wayland;
  bool x11;
  const char* chosen;
  bool throughXWayland;
};

// GNOME must be a whole entry of the desktop list, so "ubuntu:GNOME" counts but "GNOME-Flashback"
// does not. Qt 6.8.0 and later stay native, both displays must be present, and a platform the user
// chose always wins.
const SessionCase kSessionCases[] = {
    {"GnomeOnDebian12", "GNOME", "6.4.2", true, true, "", true},
    {"UbuntuGnome", "ubuntu:GNOME", "6.4.2", true, true, "", true},
    {"GnomeClassic", "GNOME-Classic:GNOME", "6.4.2", true, true, "", true},
    {"GnomeQt67", "GNOME", "6.7.3", true, true, "", true},
    {"GnomeQt68StaysNative", "GNOME", "6.8.0", true, true, "", false},
    {"GnomeQt610StaysNative", "GNOME", "6.10.1", true, true, "", false},
    {"GnomeQt7StaysNative", "GNOME", "7.0.0", true, true, "", false},
    {"GnomeWithoutXWayland", "GNOME", "6.4.2", true, false, "", false},
    {"GnomeOnXorg", "GNOME", "6.4.2", false, true, "", false},
    {"UserChoseWayland", "GNOME", "6.4.2", true, true, "wayland", false},
    {"UserChoseX11", "GNOME", "6.4.2", true, true, "xcb", false},
    {"Kde", "KDE", "6.4.2", true, true, "", false},
    {"Sway", "sway", "6.4.2", true, true, "", false},
    {"NoDesktopNamed", "", "6.4.2", true, true, "", false},
    {"NameOnlyLikeGnome", "GNOME-Flashback", "6.4.2", true, true, "", false},
};

void PrintTo(const SessionCase& c, std::ostream* out) { *out << c.name; }

class WindowSystemTest : public ::testing::TestWithParam<SessionCase> {};

TEST_P(WindowSystemTest, ThroughXWaylandOnlyOnGnomeBeforeQt68) {
  const SessionCase& c = GetParam();
  // Parses the version string with `QVersionNumber`, so "6.10.1" compares as newer than "6.8.0"
  // rather than as text.
  const Session session{c.desktops, QVersionNumber::fromString(QLatin1String(c.qt)), c.wayland,
                        c.x11, c.chosen};
  EXPECT_EQ(c.throughXWayland, RunsThroughXWayland(session));
}

INSTANTIATE_TEST_SUITE_P(Sessions, WindowSystemTest, ::testing::ValuesIn(kSessionCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillix::platform
