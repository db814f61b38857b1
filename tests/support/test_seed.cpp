// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "test_seed.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

namespace quillix {

std::uint64_t TestSeed(std::uint64_t fixedSeed) {
  const char* given = std::getenv("QUILLIX_TEST_SEED");
  const std::string_view text = given ? given : "";
  std::uint64_t seed = fixedSeed;
  if (text == "random") {
    std::random_device system;
    // Two draws joined: << binds tighter than ^, so the first draw is widened to 64 bits and moved
    // into the high half, then XORed with the second.
    seed = std::uint64_t{system()} << 32 ^ system();
  } else if (!text.empty()) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // from_chars must succeed and also use every character, so "12x", a sign or a blank is refused
    // rather than read in part; a number too large for 64 bits fails here too.
    if (error != std::errc() || end != text.data() + text.size()) {
      std::fprintf(stderr,
                   "QUILLIX_TEST_SEED=%s: give a whole number to replay a run, \"random\" for a "
                   "new seed, or nothing for the fixed one\n",
                   given);
      std::exit(2);
    }
  }
  std::printf("seed %llu (QUILLIX_TEST_SEED=%llu replays it)\n",
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
  // Flushed so the seed reaches the log even if the test then crashes.
  std::fflush(stdout);
  return seed;
}

}  // namespace quillix
