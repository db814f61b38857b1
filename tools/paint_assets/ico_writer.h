// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <vector>

// Writes icon files whose images are 16-colour (4 bits a pixel) bitmaps with a 1-bit
// transparency mask, which Qt's own icon writer cannot produce.
namespace quillix::paint {

// Maps each pixel of `image` to the nearest colour of the fixed 16-colour palette; a pixel
// less than half opaque becomes transparent.
struct IndexedIcon {
  int size = 0;
  std::vector<unsigned char> index;  // size * size palette indexes, top row first
  std::vector<bool> transparent;     // size * size
};
IndexedIcon Quantise(const QImage& image);

// The quantised picture as Qt sees it, for checking by eye.
QImage Preview(const IndexedIcon& icon);

bool WriteIco(const QString& path, const std::vector<IndexedIcon>& images);

}  // namespace quillix::paint
