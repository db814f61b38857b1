// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "key_invariants.h"

// Any bytes as a key sequence, one key a byte, pressed on a fresh engine: every key keeps
// to the rules the key-storm test checks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<quillix::KeyId> keys = quillix::KeysFromBytes(data, size);
  const quillix::KeyViolation violation = quillix::FirstViolation(keys);
  if (!violation.description.empty()) {
    std::fprintf(stderr, "key %zu: %s\nkeys: %s\n", violation.keyIndex,
                 violation.description.c_str(), quillix::KeysNotation(keys).c_str());
    std::abort();
  }
  return 0;
}
