// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "destroyed_windows.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "form.h"

namespace quillix::platform {

namespace {

class DestroyedWindowWatch final : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit DestroyedWindowWatch(QCoreApplication* app) : QObject(app) {
    app->installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // Only a shown form or dialog whose own native window this is can have been destroyed by
    // another client. Qt itself destroys and re-creates native windows of other top-levels (a
    // tooltip's, as it shows it), and those are none of our business; a hidden window is left
    // alone, as nobody could have closed it.
    QWidget* window = QWidget::find(destroyed->window);
    if (!window || !window->isWindow() || !window->isVisible()) return false;
    if (!qobject_cast<Form*>(window) && !qobject_cast<QDialog*>(window)) return false;
    if (window->internalWinId() != destroyed->window) return false;
    // Not from inside the event dispatch: ending a dialog returns from its wait loop.
    QMetaObject::invokeMethod(
        window, [window] { EndDestroyedWindow(window); }, Qt::QueuedConnection);
    return false;
  }
};

}  // namespace

bool OthersDestroyWindows(WindowSystem on) { return on == WindowSystem::X11; }

QObject* WatchForDestroyedWindows(WindowSystem on) {
  return WatchOnce<DestroyedWindowWatch>(OthersDestroyWindows(on));
}

void EndDestroyedWindow(QWidget* window) {
  if (auto* dialog = qobject_cast<QDialog*>(window)) {
    dialog->reject();
    return;
  }
  window->close();
}

}  // namespace quillix::platform
