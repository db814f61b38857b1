// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

namespace quillix::soak {

// How many warnings Qt or the program has logged since the run began. Critical and fatal
// messages never come back here: they abort the run.
int WarningCount();

}  // namespace quillix::soak
