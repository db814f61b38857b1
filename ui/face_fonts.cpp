// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "face_fonts.h"

#include <QStringList>

#include "qt_conversions.h"

namespace quillix {

QFont FontOf(const face::FontRow& row) {
  QStringList families;
  for (std::string_view family : row.families) {
    if (!family.empty()) families << ToQString(family);
  }
  QFont font;
  // A list, not a single family: Qt tries each in turn when the font is first used, with no
  // font database query here.
  font.setFamilies(families);
  // A fixed pixel size, not points: the rectangles were drawn at 96 dots per inch.
  font.setPixelSize(row.pixelSize);
  font.setWeight(static_cast<QFont::Weight>(row.weight));
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace quillix
