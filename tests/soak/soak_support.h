// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>
#include <random>

#include "dialogs.h"

class QWindow;

namespace quillix::soak {

using Random = std::mt19937_64;

// Dialogs that answer at once and at random, as a user clicking about would, and remember
// what they were asked and answered so a model of the window can follow.
class RandomDialogs final : public platform::Dialogs {
 public:
  explicit RandomDialogs(Random& random) : random_(random) {}

  bool AskYesNo(QWidget* owner, const QString& text) override;
  void ShowMessage(QWidget* owner, const QString& text) override;
  std::optional<QColor> ChooseColour(QWidget* owner, const QColor& initial) override;

  int questions = 0;
  int yesAnswers = 0;
  int messages = 0;
  QString lastMessage;
  int colourRequests = 0;
  std::optional<QColor> lastColour;

 private:
  Random& random_;
};

// Mouse and keyboard input through the window system's entry points, so that Qt itself
// picks the widget under the pointer and the one with the keyboard focus.
class WindowInput {
 public:
  void Click(QWindow* window, QPoint point, Qt::MouseButton button = Qt::LeftButton);
  void DoubleClick(QWindow* window, QPoint point);
  // Press at one point, move, release at another.
  void Drag(QWindow* window, QPoint from, QPoint to);
  void Key(QWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text);

 private:
  void Mouse(QWindow* window, QPoint point, Qt::MouseButtons held, Qt::MouseButton button,
             int type);
  int timestamp_ = 0;
};

// The process's resident memory in KiB, from /proc/self/status.
std::int64_t ResidentKiB();

}  // namespace quillix::soak
