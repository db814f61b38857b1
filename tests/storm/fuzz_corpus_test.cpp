// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "key_invariants.h"

// Every input the fuzz targets keep in their corpus, found or written by hand, is
// replayed here so that the normal test run guards against its return.
namespace quillix {
namespace {

std::vector<std::filesystem::path> CorpusFiles(const char* target) {
  const std::filesystem::path folder = std::filesystem::path(QUILLIX_FUZZ_CORPUS) / target;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzCorpus, NumberTextsReadAndShowBack) {
  const auto files = CorpusFiles("read_number");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    EXPECT_EQ(CheckNumberText(Contents(file)), "") << file.filename();
  }
}

TEST(FuzzCorpus, KeySequencesKeepToTheRules) {
  const auto files = CorpusFiles("key_sequence");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    const std::string bytes = Contents(file);
    const std::vector<KeyId> keys =
        KeysFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    EXPECT_EQ(FirstViolation(keys).description, "")
        << file.filename() << ": " << KeysNotation(keys);
  }
}

}  // namespace
}  // namespace quillix
