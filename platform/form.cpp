// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "form.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

namespace quillix::platform {

Form::Form(QSize clientArea, const QString& caption, const QIcon& icon) {
  // A fixed size cannot be maximised, so the title bar offers no maximise button; some window
  // managers leave it out for a fixed size anyway, but Qt's own title bar (drawn where the
  // compositor draws none) and others would show it.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(clientArea);
  setWindowTitle(caption);
  setWindowIcon(icon);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_QuitOnClose, false);  // the program decides when it ends
  // The face is a picture laid out left to right; a right-to-left desktop (or Qt's -reverse)
  // must not move its texts to the other side of the painted windows they belong in.
  setLayoutDirection(Qt::LeftToRight);
  KeepUnmaximised(*this);
}

namespace {

class Unmaximiser : public QObject {
 public:
  explicit Unmaximiser(QWidget& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    constexpr Qt::WindowStates kRefused = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() != QEvent::WindowStateChange) return false;
    if (watched == &window_ && (window_.windowState() & kRefused)) {
      window_.setWindowState(window_.windowState() & ~kRefused);
      // The window manager answers with the state restored, which the widget is not told
      // of (it already has that state); the native window is.
      restoring_ = true;
      if (QWindow* handle = window_.windowHandle()) handle->installEventFilter(this);
    } else if (watched != &window_ && restoring_ && !(window_.windowState() & kRefused)) {
      // The window manager puts the window back once a new frame acknowledges the restored
      // state; on Wayland Qt draws none when nothing in the window changed.
      restoring_ = false;
      window_.update();
    }
    return false;
  }

 private:
  QWidget& window_;
  bool restoring_ = false;
};

}  // namespace

void KeepUnmaximised(QWidget& window) { window.installEventFilter(new Unmaximiser(window)); }

QPoint FrameTopLeft(const QRect& available, QSize frame) {
  const auto along = [](int start, int room, int length) {
    return length >= room ? start : start + (room - length) / 2;
  };
  return {along(available.x(), available.width(), frame.width()),
          along(available.y(), available.height(), frame.height())};
}

void Form::ShowWithoutBlocking() {
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && !isVisible()) {
    // move() places the frame's top-left corner. Before the first show the frame's size is
    // not known yet and the client area's stands in for it.
    move(FrameTopLeft(screen->availableGeometry(), frameGeometry().size()));
  }
  show();
  activateWindow();
}

char32_t TypedCharacter(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  if ((mods & Qt::KeypadModifier) &&
      (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma)) {
    return U'.';
  }
  const QList<uint> codes = event.text().toUcs4();
  if (codes.size() != 1 || codes.front() < 0x20 || codes.front() == 0x7f) return 0;
  return codes.front();
}

void Form::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    emit copyRequested();
    return;
  }
  if (const char32_t code = TypedCharacter(*event); code != 0) {
    emit characterTyped(code);
    return;
  }
  QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closeRequested();
}

}  // namespace quillix::platform
