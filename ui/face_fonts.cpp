// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "face_fonts.h"

#include <QStringList>

#include "assets.h"
#include "face_table.h"

namespace quillix {

namespace {

// A fixed pixel size, not points: the rectangles were drawn at 96 dots per inch, whatever
// the screen's logical resolution is.
constexpr int kButtonPixelSize = static_cast<int>(face::kButtonFontPoints * 96 / 72 + 0.5);
constexpr int kDefaultPixelSize = 11;

QFont SansFont(const QStringList& families, int pixelSize, QFont::Weight weight) {
  QFont font;
  // A list, not a single family: Qt tries each in turn when the font is first used, with no
  // font database query here.
  font.setFamilies(families);
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

QFont ButtonLabelFont() {
  return SansFont({ToQString(face::kButtonFontFamily), QStringLiteral("DejaVu Sans Condensed")},
                  kButtonPixelSize, static_cast<QFont::Weight>(face::kButtonFontWeight));
}

QFont FaceDefaultFont() {
  return SansFont({QStringLiteral("Nimbus Sans")}, kDefaultPixelSize, QFont::Normal);
}

}  // namespace quillix
