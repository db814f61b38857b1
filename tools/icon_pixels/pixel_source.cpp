// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "pixel_source.h"

namespace quillix::icon_pixels {

namespace {

constexpr int kWordsPerLine = 8;

QByteArray Words(const QImage& argb) {
  QByteArray text;
  int column = 0;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      text += column == 0 ? "   " : "";
      text += QByteArray(" 0x") + QByteArray::number(row[x], 16).rightJustified(8, '0') + "u,";
      if (++column == kWordsPerLine) {
        text += '\n';
        column = 0;
      }
    }
  }
  if (column != 0) text += '\n';
  return text;
}

}  // namespace

QByteArray PixelSource(const std::vector<QImage>& images, const QStringList& origin) {
  QByteArray text =
      "// Made by quillix_icon_pixels from " + origin.join(", ").toUtf8() + "; do not edit.\n";
  text += "#include \"calculator_icon_pixels.h\"\n\n";
  text += "#include <array>\n#include <cstdint>\n\n";
  text += "namespace quillix {\n\nnamespace {\n\n";
  QByteArray entries;
  for (std::size_t i = 0; i < images.size(); ++i) {
    // Format_ARGB32 keeps a pixel as one native 32-bit word, so the literals suit any byte order.
    const QImage argb = images[i].convertToFormat(QImage::Format_ARGB32);
    const QByteArray name = "kImage" + QByteArray::number(static_cast<qulonglong>(i));
    text += "// " + origin[static_cast<qsizetype>(i)].toUtf8() + "\n";
    text += "constexpr std::uint32_t " + name + "[] = {\n" + Words(argb) + "};\n\n";
    entries += "    platform::IconPixels{" + QByteArray::number(argb.width()) + ", " +
               QByteArray::number(argb.height()) + ", " + name + "},\n";
  }
  text += "constexpr std::array<platform::IconPixels, " +
          QByteArray::number(static_cast<qulonglong>(images.size())) + "> kImages = {\n" + entries +
          "};\n\n";
  text += "}  // namespace\n\n";
  text += "std::span<const platform::IconPixels> CalculatorIconPixels() { return kImages; }\n\n";
  text += "}  // namespace quillix\n";
  return text;
}

}  // namespace quillix::icon_pixels
