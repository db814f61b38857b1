// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "destroyed_windows.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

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
    // A window Qt destroyed itself belongs to no widget any more; a hidden one is left alone,
    // as nobody could have closed it.
    QWidget* window = QWidget::find(destroyed->window);
    if (!window || !window->isWindow() || !window->isVisible()) return false;
    // Not from inside the event dispatch: ending a dialog returns from its wait loop.
    QMetaObject::invokeMethod(
        window, [window] { EndDestroyedWindow(window); }, Qt::QueuedConnection);
    return false;
  }
};

}  // namespace

bool WatchForDestroyedWindows() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  new DestroyedWindowWatch(QCoreApplication::instance());
  return true;
}

void EndDestroyedWindow(QWidget* window) {
  if (auto* dialog = qobject_cast<QDialog*>(window)) {
    dialog->reject();
    return;
  }
  window->close();
}

}  // namespace quillix::platform
