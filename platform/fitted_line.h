// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <map>

class QPainter;
class QRect;

namespace quillix::platform {

// No glyph of a legible font is narrower than a quarter of a pixel, so a line with more
// characters than this for each pixel of width never fits.
inline constexpr int kMostCharactersPerPixel = 4;

// The end of a one-line text that can show in `width` pixels: the whole text when it is short
// enough to fit at all, else its last kMostCharactersPerPixel * width characters. A label lays
// out only this, so a display text of megabytes costs a repaint no more than a long line.
QString ShowableTail(const QString& text, int width);

// One line of text, right-aligned in a width: drawn at the font's own pixel size when it fits,
// else at the largest smaller size that fits down to `smallest`, and past that cut to its end
// behind a leading ellipsis. The layout is made once per text, font and width, and every
// repaint draws its glyphs as they are.
//
// A smaller size is a copy of the font's own glyph source at that size (QRawFont), not the font
// looked up again: a QFont at a new pixel size costs a fontconfig query on the typed key that
// first needs it (docs/startup.md, "Where a typed key's time goes"). The glyphs are the font's
// own, with no fallback to other fonts, which suits a display of digits, letters and signs.
class FittedLine {
 public:
  explicit FittedLine(int smallest) : smallest_(smallest) {}

  // The text changed: the next Fit lays it out again.
  void Forget() { fitted_ = false; }
  // Lays `text` out in `width` pixels with `font`, unless that is done already.
  void Fit(const QString& text, const QFont& font, int width);

  // The font the text is drawn with: `font` at the fitted pixel size.
  QFont FittedFont() const;
  // The text as drawn, with the ellipsis of a cut text.
  const QString& shown() const { return shown_; }
  // Draws the line right-aligned and centred vertically in `area`, with the painter's pen.
  void Draw(QPainter& painter, const QRect& area) const;

 private:
  const QRawFont& AtPixelSize(int pixelSize);
  void Layout(const QString& text);

  const int smallest_;
  bool fitted_ = false;
  QFont font_;
  int width_ = -1;
  QRawFont base_;
  int basePixelSize_ = 0;
  std::map<int, QRawFont> sizes_;
  int pixelSize_ = 0;
  QString shown_;
  QGlyphRun run_;
  qreal runWidth_ = 0;
};

}  // namespace quillix::platform
