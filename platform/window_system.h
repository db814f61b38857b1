// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QGuiApplication>
#include <QString>
#include <QVersionNumber>

namespace quillix::platform {

// The window systems the program may run on, each with ways a program-wide watch may make up for.
enum class WindowSystem { X11, Wayland, Other };

// The window system the application runs on, as Qt's platform plugin says.
inline WindowSystem CurrentWindowSystem() {
  const QString name = QGuiApplication::platformName();
  if (name == QLatin1String("xcb")) return WindowSystem::X11;
  if (name.startsWith(QLatin1String("wayland"))) return WindowSystem::Wayland;
  return WindowSystem::Other;
}

// What the program learns of the session it starts in, before Qt picks its platform.
struct Session {
  QString desktops;        // XDG_CURRENT_DESKTOP: names joined by ':', e.g. "ubuntu:GNOME"
  QVersionNumber qt;       // the Qt libraries the program runs on
  bool wayland = false;    // WAYLAND_DISPLAY set: a Wayland session
  bool x11 = false;        // DISPLAY set: an X server, XWayland in a Wayland session
  QString chosenPlatform;  // QT_QPA_PLATFORM, the user's own choice
};

// Whether the program runs through XWayland rather than natively on Wayland: on GNOME with Qt
// older than 6.8, whose Wayland platform draws its own title bar (with a maximise button) and
// cannot have a dialog centred over its window by mutter, where mutter decorates and centres
// X11 windows as it does every GNOME program's (docs/wayland.md). Never where the user chose a
// platform, where there is no X server to reach, or on any other desktop.
bool RunsThroughXWayland(const Session& session);

// Reads the session from the environment and, where RunsThroughXWayland, asks Qt for its X11
// platform, falling back to Wayland when the X server cannot be reached. Call before the
// application is created.
void ChooseWindowSystem();

}  // namespace quillix::platform
