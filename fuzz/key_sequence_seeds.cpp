// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// Writes the kept key sequences as the seeds of fuzz_key_sequence: one file a sequence, named
// as in the list, one byte a key in the target's reading (KeysFromBytes: a byte picks the key at
// its place in kAllKeys, so each key is written as its place).
//
//   key_sequence_seeds LIST FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "key_notation.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s LIST FOLDER\n", argv[0]);
    return 2;
  }
  std::ifstream list(argv[1]);
  if (!list) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  try {
    const std::filesystem::path folder(argv[2]);
    std::filesystem::create_directories(folder);
    for (const quillix::NamedKeys& sequence : quillix::ParseKeyList(list)) {
      std::string bytes;
      for (const quillix::KeyId key : sequence.keys) bytes.push_back(static_cast<char>(key));
      std::ofstream(folder / sequence.name, std::ios::binary) << bytes;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], error.what());
    return 1;
  }
  return 0;
}
