#include "control.h"

#include <QMouseEvent>
#include <QPainter>

#include "pictures.h"

namespace quillix::platform {

Control::Control(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void Control::Click() {
  if (clickHandler_) clickHandler_();
}

void Control::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  pressed_ = true;
  pointerInside_ = true;
  if (showsPress_) update();
}

void Control::enterEvent(QEnterEvent* event) {
  // Qt applies a control's cursor after the enter event, so the first entry already shows it.
  if (pointer_ && !testAttribute(Qt::WA_SetCursor)) setCursor(pointer_->Get());
  QWidget::enterEvent(event);
}

// The second press of a fast double click is one more press: each click on a key counts.
void Control::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void Control::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  const bool inside = rect().contains(event->position().toPoint());
  if (inside != pointerInside_) {
    pointerInside_ = inside;
    if (showsPress_) update();
  }
}

void Control::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) {
    event->ignore();
    return;
  }
  pressed_ = false;
  pointerInside_ = false;
  if (showsPress_) update();
  if (rect().contains(event->position().toPoint())) Click();
}

void Control::PaintPressedOverlay(QPainter& painter) const {
  if (!showsPress_ || !IsPressed()) return;
  painter.fillRect(rect(), QColor(0, 0, 0, 56));
}

}  // namespace quillix::platform
