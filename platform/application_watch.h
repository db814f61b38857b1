// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>

#include "window_system.h"

namespace quillix::platform {

// Every program-wide watch (over presses, windows destroyed by another client, dialog focus)
// has one shape: an object the application owns, made by SetUpApplication through its
// Watch…(WindowSystem on) function, which decides from `on` alone whether that window system
// needs it (nullptr where not), and which makes it at most once (asked again, it returns the
// same object). It lasts as long as the application, or until it is deleted.
template <class Watch>
Watch* FindWatch() {
  const QCoreApplication* app = QCoreApplication::instance();
  if (!app) return nullptr;
  for (QObject* child : app->children()) {
    if (auto* watch = dynamic_cast<Watch*>(child)) return watch;
  }
  return nullptr;
}

template <class Watch>
QObject* WatchOnce(bool needed) {
  if (!needed) return nullptr;
  if (Watch* watch = FindWatch<Watch>()) return watch;
  return new Watch(QCoreApplication::instance());
}

}  // namespace quillix::platform
