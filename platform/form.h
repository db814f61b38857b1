// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QWidget>

namespace quillix::platform {

// A top-level window with a fixed client area. It is created hidden, shown without
// blocking, and can be hidden while it stays loaded with all its controls.
class Form : public QWidget {
  Q_OBJECT

 public:
  Form(QSize clientArea, const QString& caption, const QIcon& icon);

  // Shows the window; the first time, its frame is centred on the primary screen's available
  // area and kept inside it.
  void ShowWithoutBlocking();

 signals:
  // A key press typed this character into the window (see TypedCharacter).
  void characterTyped(char32_t code);
  // The platform's copy shortcut was pressed in the window.
  void copyRequested();
  // The window system asked the window to close (close box, Alt+F4); it has closed.
  void closeRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

// Keeps a window of fixed size (a Form, a message box) out of the maximised and full-screen states:
// a request to enter one, from its title bar or from the desktop, is taken back at once, and the
// window manager puts the window back where it was. Where the compositor draws no title bar
// (GNOME), Qt 6.4 draws one with a maximise button whatever the window's flags say, and the
// compositor, told the size limits of the client area but the geometry of the whole frame, does not
// see the size as fixed.
void KeepUnmaximised(QWidget& window);

// Where the top-left corner of a window frame of `frame` size goes in `available`: centred,
// and kept inside so that the title bar stays within reach. A frame too big for the area in
// a direction starts at the area's edge in that direction.
QPoint FrameTopLeft(const QRect& available, QSize frame);

// The character a key press types, or 0 when it types none (a shortcut with Ctrl, Alt or
// Meta, a bare modifier, a function key). The keypad's decimal key types "." whatever
// separator the keyboard layout gives it.
char32_t TypedCharacter(const QKeyEvent& event);

}  // namespace quillix::platform
