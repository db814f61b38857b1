// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace quillix {

// The seed of a randomized test, the same way in every test program. QUILLIX_TEST_SEED unset or
// empty: `fixedSeed`, so every run draws the same numbers. "random": a new seed from the system.
// A whole number: that seed, to replay a run. Any other value stops the program with a message,
// so that a misspelt word never becomes some seed without a word. The seed is printed, with the
// setting that replays it.
std::uint64_t TestSeed(std::uint64_t fixedSeed);

}  // namespace quillix
