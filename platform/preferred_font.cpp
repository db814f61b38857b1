// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "preferred_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace quillix::platform {

namespace {

// The families Qt already holds, without the "[foundry]" it adds to a family that several
// foundries make. Asking for each wanted family by name instead would run fontconfig's
// substitution rules for it.
QStringList InstalledFamilies() {
  QStringList families = QFontDatabase::families();
  for (QString& family : families) {
    const qsizetype foundry = family.lastIndexOf(QStringLiteral(" ["));
    if (foundry > 0 && family.endsWith(']')) family.truncate(foundry);
  }
  return families;
}

}  // namespace

const QFont& PreferredFont::Installed() const {
  if (installed_) return *installed_;
  installed_ = wanted_;
  const QStringList installed = InstalledFamilies();
  for (const QString& family : wanted_.families()) {
    if (installed.contains(family, Qt::CaseInsensitive)) {
      installed_->setFamilies({family});
      break;
    }
  }
  return *installed_;
}

}  // namespace quillix::platform
