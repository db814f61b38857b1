// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <optional>

namespace quillix::platform {

// A font asked for by several families in order of preference, drawn in the first of them the
// machine has. Handed the whole list, Qt asks fontconfig for the fall-back fonts of every family
// the machine lacks and of the one it settles on; handed one installed family, for none until a
// character is missing from it (docs/startup.md, "The button labels' font"). The choice is made
// when text is first drawn, once the font database is built anyway, and is shared by every
// label given this object.
class PreferredFont {
 public:
  explicit PreferredFont(QFont wanted) : wanted_(std::move(wanted)) {}

  const QFont& Wanted() const { return wanted_; }
  // The wanted font with the first installed family alone; the whole list, for Qt to choose
  // from, when the machine has none of them. Builds Qt's font database if nothing has yet.
  const QFont& Installed() const;

 private:
  QFont wanted_;
  mutable std::optional<QFont> installed_;
};

}  // namespace quillix::platform
