// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "ico_writer.h"

#include <QFile>
#include <array>
#include <cstdint>
#include <limits>

namespace quillix::paint {

namespace {

// The classic 16-colour palette: every colour the icons need (blue, magenta, red, greys,
// yellow, olive, cyan, white, black) is in it.
constexpr std::array<QRgb, 16> kPalette = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

// Scans all 16 palette entries and keeps the first one with the smallest weighted squared
// distance, so a tie goes to the lower index; alpha plays no part. For example, an opaque pure
// white pixel has distance 0 only at index 15.
unsigned char Nearest(QRgb c) {
  int best = 0;
  long bestDistance = std::numeric_limits<long>::max();
  for (int i = 0; i < 16; ++i) {
    const QRgb p = kPalette[static_cast<std::size_t>(i)];
    const long dr = qRed(c) - qRed(p);
    const long dg = qGreen(c) - qGreen(p);
    const long db = qBlue(c) - qBlue(p);
    // Weighted by how strongly the eye sees each primary.
    const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return static_cast<unsigned char>(best);
}

// Little-endian, low byte first, keeping only the low 16 bits of v: 0x1234 becomes the bytes 0x34,
// 0x12.
void Put16(QByteArray& out, int v) {
  out.append(static_cast<char>(v & 0xff));
  out.append(static_cast<char>((v >> 8) & 0xff));
}

// Also little-endian: the four bytes go least significant first.
void Put32(QByteArray& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>((v >> shift) & 0xff));
}

// BITMAPINFOHEADER, palette, colour bitmap and mask, rows bottom first and padded to
// four bytes; the header's height counts both bitmaps.
QByteArray BitmapOf(const IndexedIcon& icon) {
  const int n = icon.size;
  // Bytes per row, rounded up to a whole number of 32-bit words. At 4 bits a pixel, n = 32 gives
  // 16 bytes and n = 16 gives 8. At 1 bit a pixel, both sizes give 4 bytes, because a 16-pixel
  // mask row is padded from 2 bytes to 4.
  const int xorStride = ((n * 4 + 31) / 32) * 4;
  const int andStride = ((n + 31) / 32) * 4;
  QByteArray out;
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(n));
  Put32(out, static_cast<std::uint32_t>(2 * n));
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, 0);
  // Size of the two bitmaps together: for n = 32 that is (16 + 4) * 32 = 640 bytes.
  Put32(out, static_cast<std::uint32_t>((xorStride + andStride) * n));
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 16);
  Put32(out, 0);
  // Each palette entry is stored as blue, green, red, then a zero byte.
  for (QRgb c : kPalette) {
    out.append(static_cast<char>(qBlue(c)));
    out.append(static_cast<char>(qGreen(c)));
    out.append(static_cast<char>(qRed(c)));
    out.append('\0');
  }
  auto at = [&](int x, int y) { return static_cast<std::size_t>(y * n + x); };
  for (int y = n - 1; y >= 0; --y) {
    QByteArray row(xorStride, '\0');
    for (int x = 0; x < n; ++x) {
      // A transparent pixel gets index 0 in the colour bitmap; the mask below is what marks it
      // clear.
      const int value = icon.transparent[at(x, y)] ? 0 : icon.index[at(x, y)];
      // Two pixels share a byte, the even x in the high nibble: x = 0 with index 9 gives 0x90, and
      // x = 1 with index 15 then ORs in 0x0f. This works only because the row starts zeroed.
      row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? value << 4 : value));
    }
    out.append(row);
  }
  for (int y = n - 1; y >= 0; --y) {
    QByteArray row(andStride, '\0');
    for (int x = 0; x < n; ++x) {
      // A set mask bit means transparent, with the leftmost pixel in the top bit: x = 9 sets 0x40
      // in byte 1.
      if (icon.transparent[at(x, y)])
        row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    }
    out.append(row);
  }
  return out;
}

}  // namespace

// size is taken from the width, while the loops push one entry per pixel, top row first and left
// to right. That matches the size * size layout that BitmapOf and Preview index into. Alpha 127 or
// less counts as clear.
IndexedIcon Quantise(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  IndexedIcon icon;
  icon.size = argb.width();
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb c = argb.pixel(x, y);
      const bool clear = qAlpha(c) < 128;
      icon.transparent.push_back(clear);
      icon.index.push_back(clear ? 0 : Nearest(c));
    }
  }
  return icon;
}

// A clear pixel becomes 0u, which is fully transparent black in ARGB32. Every other pixel becomes
// its palette colour at full alpha.
QImage Preview(const IndexedIcon& icon) {
  QImage out(icon.size, icon.size, QImage::Format_ARGB32);
  for (int y = 0; y < icon.size; ++y) {
    for (int x = 0; x < icon.size; ++x) {
      const auto i = static_cast<std::size_t>(y * icon.size + x);
      out.setPixel(x, y, icon.transparent[i] ? 0u : kPalette[icon.index[i]]);
    }
  }
  return out;
}

// Writes a 6-byte directory header (reserved 0, type 1, image count), then one 16-byte entry per
// image, then the bitmaps in the same order. With images of 32 and 16 pixels, the bitmaps are 40 +
// 64 + 640 = 744 and 40 + 64 + 192 = 296 bytes, at offsets 38 and 782.
bool WriteIco(const QString& path, const std::vector<IndexedIcon>& images) {
  QByteArray out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, static_cast<int>(images.size()));
  std::vector<QByteArray> bitmaps;
  for (const IndexedIcon& icon : images) bitmaps.push_back(BitmapOf(icon));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int n = images[i].size;
    // A single byte cannot hold 256, so a size of 256 or more is written as 0.
    out.append(static_cast<char>(n >= 256 ? 0 : n));
    out.append(static_cast<char>(n >= 256 ? 0 : n));
    out.append(static_cast<char>(16));  // colours in the palette
    out.append('\0');
    Put16(out, 1);  // planes
    Put16(out, 4);  // bits a pixel
    Put32(out, static_cast<std::uint32_t>(bitmaps[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(bitmaps[i].size());
  }
  for (const QByteArray& b : bitmaps) out.append(b);
  QFile file(path);
  // True only when the file opens and every byte is written.
  return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

}  // namespace quillix::paint
