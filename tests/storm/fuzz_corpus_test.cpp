// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "key_invariants.h"
#include "key_notation.h"

// Every input the fuzz targets keep in their corpus, found or written by hand, is
// replayed here so that the normal test run guards against its return: the number texts as
// they are, the key sequences from their notation.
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
  std::ifstream list(std::filesystem::path(QUILLIX_FUZZ_CORPUS) / "key_sequence.txt");
  ASSERT_TRUE(list.is_open());
  const std::vector<NamedKeys> cases = ParseKeyList(list);
  ASSERT_FALSE(cases.empty());
  for (const NamedKeys& c : cases) {
    EXPECT_EQ(FirstViolation(c.keys).description, "") << c.name << ": " << KeysNotation(c.keys);
  }
}

}  // namespace
}  // namespace quillix
