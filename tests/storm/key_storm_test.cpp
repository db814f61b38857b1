// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calc_engine.h"
#include "key_invariants.h"
#include "test_seed.h"

// Under AddressSanitizer every key costs several times more, so the storm is smaller.
#if defined(__SANITIZE_ADDRESS__)
#define QUILLIX_STORM_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLIX_STORM_SANITIZED 1
#endif
#endif

namespace quillix {
namespace {

#ifdef QUILLIX_STORM_SANITIZED
constexpr std::size_t kDefaultKeys = 300'000;
#else
constexpr std::size_t kDefaultKeys = 5'000'000;
#endif
constexpr std::size_t kSeeds = 20;
// Longer texts are cleared: the rules are the same, and short texts keep the storm fast.
constexpr std::size_t kLongestText = 400;

// QUILLIX_STORM_KEYS sets the total number of keys. The seeds follow from one base seed
// (TestSeed: fixed, so every run presses the same keys, unless QUILLIX_TEST_SEED says).
std::size_t TotalKeys() {
  if (const char* given = std::getenv("QUILLIX_STORM_KEYS"))
    return std::strtoull(given, nullptr, 10);
  return kDefaultKeys;
}

// Random keys weighted towards the states where faults hide: numbers of every length
// (up to past the double range), the limits of the factorial, memory Y and the base
// keys, binary texts, operators, powers and repeated equals.
class KeyStorm {
 public:
  explicit KeyStorm(std::uint64_t seed) : random_(seed) {}

  void AddPhrase(const CalcEngine& engine, std::vector<KeyId>& keys) {
    if (engine.display().text.size() > kLongestText) {
      keys.push_back(KeyId::ClearEntry);
      return;
    }
    const int pick = Between(0, 99);
    if (pick < 30) return TypeNumber(keys);
    if (pick < 32) return ReachRangeEnd(keys);
    if (pick < 38) return TypeText(landmarks_[Between(0, landmarks_.size() - 1)], keys);
    if (pick < 42) return TypeBinary(keys);
    if (pick < 56)
      return keys.push_back(OneOf({KeyId::Add, KeyId::Subtract, KeyId::Multiply, KeyId::Divide}));
    if (pick < 67) return keys.push_back(KeyId::Equals);
    if (pick < 72) return keys.push_back(KeyId::Power);
    if (pick < 84) {
      return keys.push_back(
          OneOf({KeyId::Sin, KeyId::Cos, KeyId::Tan, KeyId::Ln, KeyId::Exp, KeyId::Log,
                 KeyId::TenthPower, KeyId::Reciprocal, KeyId::Atan, KeyId::Factorial}));
    }
    if (pick < 90)
      return keys.push_back(OneOf({KeyId::StoreX, KeyId::StoreY, KeyId::RecallX, KeyId::RecallY}));
    if (pick < 94) {
      return keys.push_back(
          OneOf({KeyId::ToBinary, KeyId::ToOctal, KeyId::ToHex, KeyId::FromBinary}));
    }
    if (pick < 96) return keys.push_back(KeyId::ClearEntry);
    if (pick < 97) return keys.push_back(KeyId::OnOff);
    keys.push_back(kAllKeys[Between(0, kAllKeys.size() - 1)]);
  }

 private:
  // Numbers at the edges of the keys' ranges, the double range among them.
  const std::vector<std::string> landmarks_ = {
      "0",
      "1",
      "2.5",
      "3.5",
      "170",
      "170.5",
      "171",
      "709.78",
      "710",
      "0.0001",
      "0.00001",
      "2147483647",
      "2147483648",
      "4294967295",
      "6690000000000000000000000000000",
      "17976931348623157" + std::string(292, '0'),      // the largest double
      "1797693134862316" + std::string(293, '0'),       // above it, below its shown text
      "1797693134862321" + std::string(293, '0'),       // above its shown text
      "0." + std::string(307, '0') + "22250738585072",  // the smallest normal double
  };

  int Between(std::size_t low, std::size_t high) {
    return std::uniform_int_distribution<int>(static_cast<int>(low),
                                              static_cast<int>(high))(random_);
  }

  KeyId OneOf(std::initializer_list<KeyId> choices) {
    return *(choices.begin() + Between(0, choices.size() - 1));
  }

  void TypeText(std::string_view text, std::vector<KeyId>& keys) {
    // "E" and "+" cannot be typed; such landmarks are reached as results instead.
    for (const char c : text) {
      if (c >= '0' && c <= '9') keys.push_back(DigitKey(c - '0'));
      if (c == '.') keys.push_back(KeyId::Point);
    }
  }

  void TypeNumber(std::vector<KeyId>& keys) {
    const int shape = Between(0, 99);
    const int length = shape < 70   ? Between(1, 4)
                       : shape < 90 ? Between(5, 16)
                       : shape < 97 ? Between(17, 40)
                                    : Between(300, 320);  // the double range ends at 309 digits
    if (Between(0, 4) == 0) keys.insert(keys.end(), Between(1, 3), KeyId::Digit0);
    const int pointAt = Between(0, 3) == 0 ? Between(0, length) : -1;
    for (int at = 0; at < length; ++at) {
      if (at == pointAt) keys.push_back(KeyId::Point);
      keys.push_back(DigitKey(Between(0, 9)));
    }
    if (Between(0, 19) == 0) keys.push_back(KeyId::Point);
  }

  // The ends of the base keys' range, which typing alone cannot reach: the lowest whole
  // number and one below it as results of a subtraction, the highest typed, then a base
  // key and often B2I of what it showed ("-10000000000000000000000000000000" among them).
  void ReachRangeEnd(std::vector<KeyId>& keys) {
    const char* number =
        OneOfText({"0-2147483648=", "0-2147483649=", "2147483647", "2147483648", "0-2147483647="});
    const char* base = OneOfText({"[i2b]", "[i2o]", "[i2h]", "[i2b][b2i]", "[i2b][b2i]"});
    for (const KeyId key : ParseKeys(std::string("C") + number + base)) keys.push_back(key);
  }

  const char* OneOfText(std::initializer_list<const char*> choices) {
    return *(choices.begin() + Between(0, choices.size() - 1));
  }

  void TypeBinary(std::vector<KeyId>& keys) {
    const int length = Between(0, 3) == 0 ? Between(30, 34) : Between(1, 12);
    for (int at = 0; at < length; ++at)
      keys.push_back(Between(0, 1) ? KeyId::Digit1 : KeyId::Digit0);
  }

  std::mt19937_64 random_;
};

TEST(KeyStorm, EveryKeyKeepsToItsRules) {
  const std::uint64_t baseSeed = TestSeed(20261213);
  const std::size_t keysPerSeed = TotalKeys() / kSeeds + 1;
  std::printf("key storm: %zu seeds from %llu, %zu keys each\n", kSeeds,
              static_cast<unsigned long long>(baseSeed), keysPerSeed);
  for (std::size_t run = 0; run < kSeeds; ++run) {
    const std::uint64_t seed = baseSeed + run;
    KeyStorm storm(seed);
    CalcEngine engine;
    std::vector<KeyId> keys;
    keys.reserve(keysPerSeed + kLongestText);
    std::size_t pressed = 0;
    while (pressed < keysPerSeed) {
      storm.AddPhrase(engine, keys);
      for (; pressed < keys.size(); ++pressed) {
        const CalcEngine before = engine;
        const KeyOutcome outcome = engine.PressKey(keys[pressed]);
        const std::string broken = CheckKeyPress(before, keys[pressed], outcome, engine);
        if (broken.empty()) continue;
        keys.resize(pressed + 1);
        const std::vector<KeyId> shortest = ShrinkFailingKeys(keys);
        FAIL() << "seed " << seed << " (replay with QUILLIX_TEST_SEED=" << seed << "), key "
               << pressed << ": " << broken << "\nshortest failing keys: " << KeysNotation(shortest)
               << "\n  which breaks: " << FirstViolation(shortest).description;
      }
    }
  }
}

// The shrinker is what makes a storm failure readable. The engine keeps to its rules, so
// it is tried on a planted failure instead: the display showing "1024", hidden in a long
// random sequence.
TEST(KeyStormShrinker, FindsAShortSequenceThatStillFails) {
  const auto showing1024 = [](const std::vector<KeyId>& keys) -> std::optional<std::size_t> {
    CalcEngine engine;
    for (std::size_t index = 0; index < keys.size(); ++index) {
      engine.PressKey(keys[index]);
      if (engine.display().text == "1024") return index;
    }
    return std::nullopt;
  };
  // A fixed sequence, not a random test: other sequences can reach 1024 sooner by other keys.
  std::mt19937_64 random(7);
  std::vector<KeyId> keys;
  for (int count = 0; count < 3000; ++count) keys.push_back(kAllKeys[random() % kAllKeys.size()]);
  std::erase_if(keys, [](KeyId key) { return key == KeyId::TenthPower; });
  keys.insert(keys.begin() + 2000, {KeyId::ClearEntry, KeyId::Digit2, KeyId::TenthPower});
  ASSERT_TRUE(showing1024(keys).has_value());

  const std::vector<KeyId> shortest = ShrinkKeys(keys, showing1024);
  EXPECT_LE(shortest.size(), 4u) << KeysNotation(shortest);
  EXPECT_EQ(showing1024(shortest), shortest.size() - 1) << KeysNotation(shortest);
}

}  // namespace
}  // namespace quillix
