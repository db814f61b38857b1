// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "key_id.h"

namespace quillix {

// Key sequences in a compact notation: digits and "." as typed, + - * / = for the
// operators, ^ for the power key, C for CE, O for ON, and bracketed names for the
// function keys, e.g. "2+9[sin]=" or "255[i2h]".
std::string KeyNotation(KeyId key);
// How GoogleTest prints a key in a failure: "key 7", "key [sin]".
void PrintTo(KeyId key, std::ostream* os);
std::string KeysNotation(const std::vector<KeyId>& keys);

// The keys of a notation; throws std::invalid_argument on a key it does not know.
std::vector<KeyId> ParseKeys(std::string_view notation);

// A list of named key sequences, one a line: a name, blanks, then the keys in the notation.
// Blank lines and lines that start with # are skipped. Throws std::invalid_argument, naming the
// line, on a line without keys or with a key it does not know.
struct NamedKeys {
  std::string name;
  std::vector<KeyId> keys;
};
std::vector<NamedKeys> ParseKeyList(std::istream& lines);

}  // namespace quillix
