// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "window_system.h"

#include <QtGlobal>

namespace quillix::platform {

namespace {

bool IsGnome(const QString& desktops) {
  for (const QString& name : desktops.split(u':')) {
    if (name.compare(QLatin1String("GNOME"), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

}  // namespace

bool RunsThroughXWayland(const Session& session) {
  // From 6.8 Qt draws a GNOME-like title bar and has dialogs centred over their window.
  const bool qtFitsGnome = session.qt >= QVersionNumber(6, 8);
  return session.chosenPlatform.isEmpty() && session.wayland && session.x11 &&
         IsGnome(session.desktops) && !qtFitsGnome;
}

void ChooseWindowSystem() {
  const Session session{qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                        QVersionNumber::fromString(QLatin1String(qVersion())),
                        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
                        !qEnvironmentVariableIsEmpty("DISPLAY"),
                        qEnvironmentVariable("QT_QPA_PLATFORM")};
  if (RunsThroughXWayland(session)) qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

}  // namespace quillix::platform
