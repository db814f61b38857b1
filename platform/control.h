// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>
#include <memory>

#include "application_watch.h"

class QPainter;

namespace quillix::platform {

class IconPointer;

// The shade laid over a control or a painted key while it is held down.
QColor PressedShade();

// Notes, for the whole application, which widget took the latest press of a mouse button, so
// that the second press of a double click counts only on the control that took the first.
// Needed on every window system; made before the first control (application_watch.h).
QObject* WatchPresses(WindowSystem on = CurrentWindowSystem());

// A child control of a form that reports clicks. A click is a press and a release of the
// primary button on the same control; Qt's sibling stacking already sends the press to the
// top-most shown control under the pointer, and hidden controls get nothing. Made only once
// WatchPresses() has been called: a debug build stops at a control made before.
class Control : public QWidget {
  Q_OBJECT

 public:
  explicit Control(QWidget* parent);

  // Whether the control darkens its whole rectangle while the primary button is held down
  // on it. A transparent control leaves that to the picture under it (PictureControl).
  void SetShowsPress(bool showsPress) { showsPress_ = showsPress; }
  bool IsPressed() const { return pressed_ && pointerInside_; }
  // Emits clicked() as a completed click would, unless a modal dialog holds the control's
  // window.
  void Click();
  bool IsBlockedByModal() const;

  // The pointer shown over the control, set as the cursor when the mouse first enters it, and
  // again once the control's tooltip is up.
  void SetPointer(std::shared_ptr<const IconPointer> pointer) { pointer_ = std::move(pointer); }

 signals:
  // A click completed on the control (or Click() was called), and no modal dialog held it.
  void clicked();
  // IsPressed() changed.
  void pressChanged();

 protected:
  bool event(QEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Paints the held-down look over whatever the control drew, when it applies.
  void PaintPressedOverlay(QPainter& painter) const;

 private:
  void SetPressState(bool pressed, bool pointerInside);

  bool showsPress_ = false;
  bool pressed_ = false;
  bool pointerInside_ = false;
  std::shared_ptr<const IconPointer> pointer_;
};

}  // namespace quillix::platform
