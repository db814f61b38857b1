// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "engine_test_support.h"

namespace quillix {

KeyOutcome PressKeys(CalcEngine& engine, std::string_view notation) {
  KeyOutcome last;
  for (const KeyId key : ParseKeys(notation)) last = engine.PressKey(key);
  return last;
}

}  // namespace quillix
