#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <deque>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "dialogs.h"
#include "face_types.h"

class QWidget;

namespace quillix::testing {

// Dialogs that answer from a script and record what they were asked.
class ScriptedDialogs final : public platform::Dialogs {
 public:
  bool AskYesNo(QWidget* owner, const QString& text) override;
  void ShowMessage(QWidget* owner, const QString& text) override;
  std::optional<QColor> ChooseColour(QWidget* owner, const QColor& initial) override;

  std::deque<bool> yesNoAnswers;
  std::deque<std::optional<QColor>> colourAnswers;
  std::vector<QString> questions;
  std::vector<QString> messages;
  int colourRequests = 0;
};

class RecordingProgramEnd final : public platform::ProgramEnd {
 public:
  void EndProgram() override { ++calls; }
  int calls = 0;
};

// A click of the primary button at a point of the window's client area, through the window
// system's path: Qt picks the control under the point.
void ClickAt(QWidget& form, QPoint point);

// A point of the named control that the hit test at start gives to that control.
QPoint PointOn(std::span<const ControlRow> table, std::string_view name);

const ControlRow& RowNamed(std::span<const ControlRow> table, std::string_view name);

}  // namespace quillix::testing
