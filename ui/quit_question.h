// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include "dialogs.h"

class QWidget;

namespace quillix {

// Asks "Are you sure you want to quit"; Yes ends the program at once, No changes nothing.
void AskToQuit(platform::Dialogs& dialogs, platform::ProgramEnd& programEnd, QWidget* owner);

}  // namespace quillix
