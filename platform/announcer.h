// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace quillix::platform {

// Says short texts through assistive technology without moving the focus. From Qt 6.8 on, as
// Qt's accessibility announcement of the hidden status line; before, through that status
// line's one notification, which is shown anew, under the text's name, for each announcement.
// Orca speaks a notification that is shown whatever has the focus, and inside a status line
// without naming its role, while it stays silent when the text of a label changes.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* window);

  void Say(const QString& text);
  // The notification, which assistive technology reads under the last text said.
  QWidget* notice() const { return notice_; }
  const QString& said() const { return said_; }

 private:
  QWidget* notice_;
  QString said_;
};

}  // namespace quillix::platform
