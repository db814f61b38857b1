#include "control.h"

#include <QMouseEvent>
#include <QPainter>

#include "pictures.h"

namespace quillix::platform {

QColor PressedShade() { return {0, 0, 0, 56}; }

Control::Control(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void Control::Click() {
  if (clickHandler_) clickHandler_();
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

// The second press of a fast double click is one more press: each click on a key counts.
void Control::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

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
  emit PressChanged();
}

void Control::PaintPressedOverlay(QPainter& painter) const {
  if (!showsPress_ || !IsPressed()) return;
  painter.fillRect(rect(), PressedShade());
}

}  // namespace quillix::platform
