// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

namespace quillix::platform {

// The modal dialogs the windows use. Each blocks its caller until answered.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A question with Yes and No; true for Yes.
  virtual bool AskYesNo(QWidget* owner, const QString& text) = 0;
  virtual void ShowMessage(QWidget* owner, const QString& text) = 0;
  // The colour chooser; nothing when it was cancelled.
  virtual std::optional<QColor> ChooseColour(QWidget* owner, const QColor& initial) = 0;
};

// Ends the program at once: every window closes and no handler runs afterwards.
class ProgramEnd {
 public:
  virtual ~ProgramEnd() = default;
  virtual void EndProgram() = 0;
};

// The title of every message box.
inline const QString kMessageTitle = QStringLiteral("Quillix");

class QtDialogs final : public Dialogs {
 public:
  bool AskYesNo(QWidget* owner, const QString& text) override;
  void ShowMessage(QWidget* owner, const QString& text) override;
  std::optional<QColor> ChooseColour(QWidget* owner, const QColor& initial) override;
};

class QtProgramEnd final : public ProgramEnd {
 public:
  void EndProgram() override;
};

}  // namespace quillix::platform
