// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "dialog_focus.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QWindow>

namespace quillix::platform {

namespace {

// Whether `window` is `modal` or one of its own windows (a popup, a tooltip, a dialog of its
// own), which the modal dialog does not block.
bool BelongsTo(const QWindow* window, const QWindow* modal) {
  for (; window; window = window->transientParent()) {
    if (window == modal) return true;
  }
  return false;
}

// Brings the modal dialog in front whenever a window it blocks takes the focus.
class DialogFocusWatch final : public QObject {
 public:
  explicit DialogFocusWatch(QCoreApplication* app) : QObject(app) {
    // Queued: Qt finishes moving the focus before the dialog is shown anew.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            &DialogFocusWatch::BringModalToFront, Qt::QueuedConnection);
  }

 private:
  void BringModalToFront() {
    const QWindow* focused = QGuiApplication::focusWindow();
    if (!focused) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || BelongsTo(focused, modal->windowHandle())) return;
    // Hidden and shown in one go: no event is handled in between, so the blocked window never
    // takes a click or a key.
    modal->hide();
    modal->show();
    modal->raise();
    modal->activateWindow();
  }
};

}  // namespace

bool DialogsFallBehind(WindowSystem on) { return on == WindowSystem::Wayland; }

QObject* WatchDialogFocus(WindowSystem on) {
  return WatchOnce<DialogFocusWatch>(DialogsFallBehind(on));
}

int RunModal(QDialog& dialog) {
  QPointer<QDialog> guard(&dialog);
  QEventLoop wait;
  QObject::connect(&dialog, &QDialog::finished, &wait, &QEventLoop::quit);
  QObject::connect(&dialog, &QObject::destroyed, &wait, &QEventLoop::quit);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  dialog.raise();
  dialog.activateWindow();
  wait.exec(QEventLoop::DialogExec);
  if (!guard) return QDialog::Rejected;
  dialog.hide();
  return dialog.result();
}

}  // namespace quillix::platform
