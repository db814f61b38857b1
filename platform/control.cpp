// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "control.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include "icon_pointer.h"

namespace quillix::platform {

namespace {

// Notes which widget of the application, in any window, took the latest press of a mouse
// button. Qt turns the second press of a quick pair into a double click wherever it lands,
// even on a window that opened under the pointer after the first click.
class PressWatch final : public QObject {
 public:
  explicit PressWatch(QCoreApplication* app) : QObject(app) { app->installEventFilter(this); }
  QPointer<QObject> lastPressed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
      lastPressed = watched;
    }
    return false;
  }
};

}  // namespace

QObject* WatchPresses(WindowSystem) { return WatchOnce<PressWatch>(true); }

QColor PressedShade() { return {0, 0, 0, 56}; }

Control::Control(QWidget* parent) : QWidget(parent) {
  // Without the watch the second press of a double click would be dropped, on every control.
  Q_ASSERT_X(FindWatch<PressWatch>(), "platform::Control",
             "made before WatchPresses(): call SetUpApplication() first");
  setFocusPolicy(Qt::NoFocus);
}

bool Control::IsBlockedByModal() const {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal && modal->window() != window();
}

void Control::Click() {
  // A click asked for by other means than the mouse (a screen reader's Press, a queued call)
  // does not get past a modal dialog either: the box's answer comes first.
  if (IsBlockedByModal()) return;
  emit clicked();
}

void Control::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  SetPressState(true, true);
}

void Control::enterEvent(QEnterEvent* event) {
  // Qt applies a control's cursor after the enter event, so the first entry already shows it.
  // The screen's pixel ratio picks the painting; a window moved to another screen re-picks.
  if (pointer_) {
    const QCursor& pointer = pointer_->ForPixelRatio(devicePixelRatioF());
    if (!testAttribute(Qt::WA_SetCursor) ||
        cursor().pixmap().cacheKey() != pointer.pixmap().cacheKey()) {
      setCursor(pointer);
    }
  }
  QWidget::enterEvent(event);
}

bool Control::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // On Wayland the pointer's picture belongs to the seat, and the tooltip's window puts its own
  // arrow there when it comes up. Ours is set again once the tooltip is shown: Qt hands a
  // bitmap pointer to the window system anew even when it is unchanged.
  if (event->type() == QEvent::ToolTip && pointer_ && QToolTip::isVisible()) {
    setCursor(pointer_->ForPixelRatio(devicePixelRatioF()));
  }
  return handled;
}

// The second press of a fast double click is one more press on the control that took the
// first (each click on a key counts), and nothing on any other: a double click on Start must
// not press the key that the calculator window opens under the pointer.
void Control::mouseDoubleClickEvent(QMouseEvent* event) {
  const PressWatch* watch = FindWatch<PressWatch>();
  if (watch && watch->lastPressed == this) mousePressEvent(event);
}

void Control::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  SetPressState(true, rect().contains(event->position().toPoint()));
}

void Control::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) {
    event->ignore();
    return;
  }
  SetPressState(false, false);
  if (rect().contains(event->position().toPoint())) Click();
}

void Control::SetPressState(bool pressed, bool pointerInside) {
  const bool wasPressed = IsPressed();
  pressed_ = pressed;
  pointerInside_ = pointerInside;
  if (IsPressed() == wasPressed) return;
  if (showsPress_) update();
  emit pressChanged();
}

void Control::PaintPressedOverlay(QPainter& painter) const {
  if (!showsPress_ || !IsPressed()) return;
  painter.fillRect(rect(), PressedShade());
}

}  // namespace quillix::platform
