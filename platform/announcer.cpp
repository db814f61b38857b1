// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <QAccessible>

namespace quillix::platform {

Announcer::Announcer(QWidget* window) : QWidget(window), notice_(new QWidget(this)) {
  setObjectName(QStringLiteral("announcer"));
  setAccessibleName(QStringLiteral("announcements"));
  hide();  // takes no room and no clicks; only assistive technology finds it
}

void Announcer::Say(const QString& text) {
  // Kept here, not as the notice's accessible name, whose every change Qt would report too.
  said_ = text;
  // Said again even when the text is the last one: every key that acts is heard.
  if (!QAccessible::isActive()) return;  // no bridge listens
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Qt 6.8 hands the text to the bridge as an announcement of its own, which a screen reader
  // speaks without reading any control.
  QAccessibleAnnouncementEvent announcement(this, text);
  QAccessible::updateAccessibility(&announcement);
#else
  QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
#endif
}

}  // namespace quillix::platform
