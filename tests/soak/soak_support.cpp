// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "soak_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QWindow>

// The window system's entry points that QTest itself uses; exported by Qt GUI.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key,
                                    Qt::KeyboardModifiers mods, const QString& text, bool autorep,
                                    ushort count);

namespace quillix::soak {

// Each call counts as a question before the draw, so questions rises even on No, while yesAnswers
// counts only Yes draws; the soak compares both against its model.
bool RandomDialogs::AskYesNo(QWidget*, const QString&) {
  ++questions;
  // Mostly No, so that a window set lives for a while between ends.
  const bool yes = std::bernoulli_distribution(0.3)(random_);
  if (yes) ++yesAnswers;
  return yes;
}

// Only counts and keeps the text; nothing is shown and no random number is drawn.
void RandomDialogs::ShowMessage(QWidget*, const QString& text) {
  ++messages;
  lastMessage = text;
}

// About one call in four gives no colour, as a cancel would; otherwise three channel draws in
// 0..255. The result stays in lastColour so the model can apply the same colour afterwards.
std::optional<QColor> RandomDialogs::ChooseColour(QWidget*, const QColor&) {
  ++colourRequests;
  if (std::bernoulli_distribution(0.25)(random_)) {
    lastColour.reset();  // cancelled
  } else {
    std::uniform_int_distribution<int> channel(0, 255);
    lastColour = QColor(channel(random_), channel(random_), channel(random_));
  }
  return lastColour;
}

namespace {
// Far enough apart that two separate clicks never make a double click.
constexpr int kBetweenClicksMs = 2000;
// The second press of DoubleClick follows the first release by this much, far less than
// kBetweenClicksMs.
constexpr int kWithinDoubleClickMs = 20;
}  // namespace

// Passes the point with its global position and the running timestamp, then processes pending
// events so the widgets have reacted before the caller checks anything.
void WindowInput::Mouse(QWindow* window, QPoint point, Qt::MouseButtons held,
                        Qt::MouseButton button, int type) {
  qt_handleMouseEvent(window, point, window->mapToGlobal(point), held, button,
                      static_cast<QEvent::Type>(type), Qt::NoModifier, timestamp_);
  QCoreApplication::processEvents();
}

// The press reports the button held; the release reports nothing held, with the same button as the
// one that changed.
void WindowInput::Click(QWindow* window, QPoint point, Qt::MouseButton button) {
  timestamp_ += kBetweenClicksMs;
  Mouse(window, point, button, button, QEvent::MouseButtonPress);
  Mouse(window, point, Qt::NoButton, button, QEvent::MouseButtonRelease);
}

void WindowInput::DoubleClick(QWindow* window, QPoint point) {
  timestamp_ += kBetweenClicksMs;
  Mouse(window, point, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
  Mouse(window, point, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
  timestamp_ += kWithinDoubleClickMs;
  Mouse(window, point, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
  Mouse(window, point, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

// The two moves carry the left button as held and NoButton as changed, since no button changes
// state until the release at `to`.
void WindowInput::Drag(QWindow* window, QPoint from, QPoint to) {
  timestamp_ += kBetweenClicksMs;
  Mouse(window, from, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
  timestamp_ += 50;
  Mouse(window, (from + to) / 2, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
  Mouse(window, to, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
  Mouse(window, to, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

void WindowInput::Key(QWindow* window, int key, Qt::KeyboardModifiers modifiers,
                      const QString& text) {
  // Press and release carry the same text, with autorepeat off and a count of one.
  qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text, false, 1);
  qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text, false, 1);
  QCoreApplication::processEvents();
}

// Gives -1 when the file cannot be opened or has no VmRSS line. For "VmRSS:   12345 kB" the part
// after the colon trims to "12345 kB", and the first space-separated field gives 12345.
std::int64_t ResidentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLongLong();
  }
  return -1;
}

}  // namespace quillix::soak
