// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "quit_question.h"

namespace quillix {

bool AskToQuit(platform::Dialogs& dialogs, platform::ProgramEnd& programEnd, QWidget* owner) {
  if (!dialogs.AskYesNo(owner, QStringLiteral("Are you sure you want to quit"))) return false;
  programEnd.EndProgram();
  return true;
}

}  // namespace quillix
