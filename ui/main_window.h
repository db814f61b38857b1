// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "calc_engine.h"
#include "dialogs.h"
#include "face_table.h"
#include "face_window.h"
#include "form.h"

class QPoint;

namespace quillix::platform {
class Announcer;
}

namespace quillix {

// The tooltip of the display: the whole text, or past kToolTipLongest characters its start
// and end around an ellipsis (a tooltip of megabytes would take seconds to lay out).
inline constexpr qsizetype kToolTipLongest = 256;
QString DisplayToolTip(const QString& text);

// The calculator window `Main`: the painted face, its hotspots and panels, and the engine.
class MainWindow {
 public:
  MainWindow(platform::Dialogs& dialogs, platform::ProgramEnd& programEnd);
  // The connections to the controls' signals hold this window's address: it never moves.
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  void Show() { face_.form->ShowWithoutBlocking(); }
  platform::Form& form() const { return *face_.form; }
  const MainControls& controls() const { return *face_.controls; }
  // The display, `digital`.
  platform::LabelControl& digital() const { return *digital_; }
  const CalcEngine& engine() const { return engine_; }

 private:
  void RunAction(MainAction action);
  void OnTyped(char32_t code);
  void Press(KeyId key);
  void Report(const KeyOutcome& outcome);
  void RepaintDisplay();
  void ShowDisplayMenu(const QPoint& at);
  void CopyDisplay();
  void AskToQuit();
  void ChooseFont();
  void ShowNextTip();
  void ShowAbout();
  void HideOverlays();
  // The Exit hotspots act only while a panel shows; assistive technology is offered them, and
  // the pointer shows their tooltip, only then.
  void OfferExits(bool offered);

  platform::Dialogs& dialogs_;
  platform::ProgramEnd& programEnd_;
  WindowFace<MainAction> face_;
  // The controls that change after the window is built, found once.
  platform::LabelControl* digital_ = nullptr;
  std::array<platform::Control*, face::kOverlays.size()> overlays_{};
  platform::Control* tipPanel_ = nullptr;
  std::array<platform::Control*, face::kTips.size()> tips_{};
  platform::Control* aboutPanel_ = nullptr;
  platform::Control* logo_ = nullptr;
  platform::Control* aboutText_ = nullptr;
  platform::Announcer* announcer_ = nullptr;  // says the display after each key
  CalcEngine engine_;
  std::int16_t nextTip_ = 0;  // the index in tips_ of the tip Tips shows next
};

}  // namespace quillix
