// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "test_seed.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

// The one reading of QUILLIX_TEST_SEED that every randomized test shares.
namespace quillix {
namespace {

// Saves QUILLIX_TEST_SEED before each test and restores or unsets it afterwards, so a seed
// exported for the whole run survives these tests.
class TestSeedTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* given = std::getenv("QUILLIX_TEST_SEED")) saved_ = given;
  }
  void TearDown() override {
    if (saved_) {
      setenv("QUILLIX_TEST_SEED", saved_->c_str(), 1);
    } else {
      unsetenv("QUILLIX_TEST_SEED");
    }
  }
  static void Set(const char* value) { setenv("QUILLIX_TEST_SEED", value, 1); }

 private:
  std::optional<std::string> saved_;
};

// An empty value counts as unset: the fallback seed passed in comes back unchanged.
TEST_F(TestSeedTest, UnsetOrEmptyKeepsTheFixedSeed) {
  unsetenv("QUILLIX_TEST_SEED");
  EXPECT_EQ(20261213u, TestSeed(20261213));
  Set("");
  EXPECT_EQ(7u, TestSeed(7));
}

TEST_F(TestSeedTest, NumberReplaysThatSeed) {
  Set("1234");
  EXPECT_EQ(1234u, TestSeed(7));
  // The largest uint64 value is still accepted, while 99999999999999999999, beyond it, must stop
  // the program below.
  Set("18446744073709551615");
  EXPECT_EQ(18446744073709551615u, TestSeed(7));
}

TEST_F(TestSeedTest, RandomDrawsANewSeedEachTime) {
  Set("random");
  const std::uint64_t first = TestSeed(7);
  const std::uint64_t second = TestSeed(7);
  EXPECT_NE(7u, first);
  EXPECT_NE(first, second);
  EXPECT_NE(0u, first);
}

// Other case, a prefix of "random", trailing letters, a sign, a leading blank and a value past
// uint64 each make TestSeed exit with code 2, naming the variable on stderr.
TEST_F(TestSeedTest, AnythingElseStopsTheProgram) {
  for (const char* wrong : {"Random", "rand", "12x", "-1", "99999999999999999999", " 5"}) {
    Set(wrong);
    EXPECT_EXIT(TestSeed(7), testing::ExitedWithCode(2), "QUILLIX_TEST_SEED") << wrong;
  }
}

}  // namespace
}  // namespace quillix
