// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// Per-key cost of the engine on long display texts: every key must stay linear in the
// length of the text, and appending a digit must not copy it.
//
//   engine_keys_bench [largest length, default 1000000]
//
// Two texts of each length are tried: zeros ending in "101", which every key reads (B2I as
// binary 5), and "1010...", which reads as a number beyond the double range, so the
// number keys fault after reading all of it and B2I overflows.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc_engine.h"

namespace {

using quillix::CalcEngine;
using quillix::KeyId;
using Clock = std::chrono::steady_clock;

struct NamedKey {
  const char* name;
  KeyId key;
};

constexpr NamedKey kKeys[] = {
    {"digit", KeyId::Digit7},  {"sin", KeyId::Sin},      {"equals", KeyId::Equals},
    {"StoreX", KeyId::StoreX}, {"I2B", KeyId::ToBinary}, {"B2I", KeyId::FromBinary},
    {"CE", KeyId::ClearEntry},
};

// A pending addition, so that equals computes, then the text typed key by key.
CalcEngine EngineShowing(const std::string& text) {
  CalcEngine engine;
  engine.PressKey(KeyId::Digit5);
  engine.PressKey(KeyId::Add);
  for (const char c : text) {
    engine.PressKey(c == '.' ? KeyId::Point : quillix::DigitKey(c - '0'));
  }
  return engine;
}

// Median time of one press, each on a fresh copy of the engine.
double MedianNanoseconds(const CalcEngine& prepared, KeyId key, std::size_t length) {
  const std::size_t repeats = std::clamp<std::size_t>(20'000'000 / (length + 1000), 5, 2000);
  std::vector<CalcEngine> copies(repeats, prepared);
  std::vector<double> times;
  times.reserve(repeats);
  for (CalcEngine& engine : copies) {
    const auto start = Clock::now();
    engine.PressKey(key);
    times.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  return times[times.size() / 2];
}

// Typing onto a long text: the average over many more digits, so a copy per digit would
// show as a cost that grows with the length.
double AppendNanoseconds(const CalcEngine& prepared) {
  constexpr int kDigits = 100'000;
  CalcEngine engine = prepared;
  const auto start = Clock::now();
  for (int typed = 0; typed < kDigits; ++typed) engine.PressKey(KeyId::Digit7);
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kDigits;
}

std::string ReadableText(std::size_t length) { return std::string(length - 3, '0') + "101"; }

std::string OverflowingText(std::size_t length) {
  std::string text;
  for (std::size_t at = 0; at < length; ++at) text.push_back(at % 2 == 0 ? '1' : '0');
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t largest = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1'000'000;
  std::vector<std::size_t> lengths;
  for (std::size_t length = 1000; length <= largest; length *= 10) lengths.push_back(length);

  for (const bool overflowing : {false, true}) {
    std::printf("\n%s text: nanoseconds per key (and per character of the text)\n",
                overflowing ? "Overflowing \"1010...\"" : "Readable \"000...101\"");
    std::printf("%-8s", "key");
    for (const std::size_t length : lengths) std::printf("%24zu chars", length);
    std::printf("\n");
    std::vector<CalcEngine> prepared;
    for (const std::size_t length : lengths)
      prepared.push_back(
          EngineShowing(overflowing ? OverflowingText(length) : ReadableText(length)));
    for (const NamedKey& key : kKeys) {
      std::printf("%-8s", key.name);
      for (std::size_t at = 0; at < lengths.size(); ++at) {
        const double ns = key.key == KeyId::Digit7
                              ? AppendNanoseconds(prepared[at])
                              : MedianNanoseconds(prepared[at], key.key, lengths[at]);
        std::printf("%18.0f ns (%6.3f)", ns, ns / static_cast<double>(lengths[at]));
      }
      std::printf("\n");
    }
  }
  return 0;
}
