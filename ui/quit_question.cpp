// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "quit_question.h"

namespace quillix {

void AskToQuit(platform::Dialogs& dialogs, platform::ProgramEnd& programEnd, QWidget* owner) {
  if (dialogs.AskYesNo(owner, QStringLiteral("Are you sure you want to quit"))) {
    programEnd.EndProgram();
  }
}

}  // namespace quillix
