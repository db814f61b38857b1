// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc_engine.h"
#include "key_id.h"
#include "key_notation.h"
#include "key_outcome.h"

// Checks shared by the key-storm test and the fuzz targets. No GoogleTest here, so a
// fuzz target can link it; every check returns an empty string when all is well and a
// readable description of the broken rule otherwise.
namespace quillix {

// What one key press may do, judged from the engine before and after it: the outcome
// and every register are compared with an independent model of the key, and a number
// the key shows must read back as the value computed here to 15 significant digits.
std::string CheckKeyPress(const CalcEngine& before, KeyId key, const KeyOutcome& outcome,
                          const CalcEngine& after);

// ReadDisplayNumber never faults other than by overflow, and a number it reads survives
// FormatDouble and a second reading to 15 significant digits.
std::string CheckNumberText(std::string_view text);

// The first broken rule met while pressing keys on a fresh engine.
struct KeyViolation {
  std::size_t keyIndex = 0;  // the key that broke it
  std::string description;   // empty when every key kept to the rules
};
KeyViolation FirstViolation(const std::vector<KeyId>& keys);

// Fuzz input as keys: each byte picks one key, so every byte string is a key sequence.
std::vector<KeyId> KeysFromBytes(const std::uint8_t* data, std::size_t size);

// Shrinks a failing key sequence (delta debugging): the keys after the failure are
// dropped, then chunks are removed while the failure persists. firstFailure gives the
// index of the key that fails, or nothing; replayBudget bounds how often it is called.
using FailureFinder = std::function<std::optional<std::size_t>(const std::vector<KeyId>&)>;
std::vector<KeyId> ShrinkKeys(std::vector<KeyId> keys, const FailureFinder& firstFailure,
                              std::size_t replayBudget = 20000);

// ShrinkKeys with the rules of CheckKeyPress as the failure.
std::vector<KeyId> ShrinkFailingKeys(std::vector<KeyId> keys);

}  // namespace quillix
