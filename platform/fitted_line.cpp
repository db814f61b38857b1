// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "fitted_line.h"

#include <QFontInfo>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <numeric>

namespace quillix::platform {

namespace {

constexpr QChar kEllipsis(0x2026);

qreal WidthOf(const QList<QPointF>& advances) {
  return std::accumulate(advances.begin(), advances.end(), qreal{0},
                         [](qreal sum, const QPointF& advance) { return sum + advance.x(); });
}

}  // namespace

QString ShowableTail(const QString& text, int width) {
  const qsizetype longest = kMostCharactersPerPixel * std::max(width, 1);
  if (text.size() <= longest) return text;
  qsizetype start = text.size() - longest;
  // When the cut would fall on the low half of a surrogate pair, the start moves one past it, so
  // the tail is one shorter rather than opening with half a character.
  if (text[start].isLowSurrogate()) ++start;  // never split a character in two
  return text.mid(start);
}

// A new font or an invalid glyph source drops the cached sizes and forces a new layout, while a
// new width only forces the layout; fitted_ is set before Layout, so the same text, font and width
// later cost nothing.
void FittedLine::Fit(const QString& text, const QFont& font, int width) {
  if (font != font_ || !base_.isValid()) {
    font_ = font;
    base_ = QRawFont::fromFont(font);
    // With no usable glyph source the size comes from QFontInfo, and Layout then keeps the text
    // with no glyph run to draw.
    basePixelSize_ = base_.isValid() ? qRound(base_.pixelSize()) : QFontInfo(font).pixelSize();
    sizes_.clear();
    fitted_ = false;
  }
  if (width != width_) {
    width_ = width;
    fitted_ = false;
  }
  if (fitted_) return;
  fitted_ = true;
  Layout(text);
}

// Every size but the font's own is kept in sizes_ as a copy of base_ rescaled once on insertion;
// std::map leaves the returned reference valid until Fit clears the map for another font.
const QRawFont& FittedLine::AtPixelSize(int pixelSize) {
  if (pixelSize == basePixelSize_) return base_;
  auto [it, added] = sizes_.try_emplace(pixelSize, base_);
  if (added) it->second.setPixelSize(pixelSize);
  return it->second;
}

void FittedLine::Layout(const QString& text) {
  pixelSize_ = basePixelSize_;
  shown_.clear();
  run_ = QGlyphRun();
  runWidth_ = 0;
  if (text.isEmpty() || !base_.isValid()) {
    shown_ = text;
    return;
  }
  const QString tail = ShowableTail(text, width_);
  const bool cut = tail.size() < text.size();
  // One glyph per character: digits, letters and signs need no shaping.
  QList<quint32> glyphs = base_.glyphIndexesForString(tail);

  // Too long to fit at any size: straight to the smallest, with no measuring at all.
  if (cut) pixelSize_ = std::min(pixelSize_, smallest_);
  QList<QPointF> advances = AtPixelSize(pixelSize_).advancesForGlyphIndexes(glyphs);
  // Shrinks one pixel at a time and measures each size again: with a font of 20 pixels and
  // smallest_ 10, at most ten more measurements before it gives up.
  while (!cut && WidthOf(advances) > width_ && pixelSize_ > smallest_) {
    advances = AtPixelSize(--pixelSize_).advancesForGlyphIndexes(glyphs);
  }
  const QRawFont& raw = AtPixelSize(pixelSize_);

  // Keep the end that fits behind an ellipsis; a cut text always says so.
  qsizetype first = 0;
  QList<quint32> lead;
  QList<QPointF> leadAdvances;
  // Reached for a cut text, or for a whole text still too wide at the smallest size.
  if (cut || WidthOf(advances) > width_) {
    lead = raw.glyphIndexesForString(QString(kEllipsis));
    leadAdvances = raw.advancesForGlyphIndexes(lead);
    // Glyphs are taken from the end while they fit in the width left beside the ellipsis; when the
    // ellipsis alone is wider, room is negative and only the ellipsis is shown.
    qreal room = width_ - WidthOf(leadAdvances);
    first = glyphs.size();
    while (first > 0 && advances[first - 1].x() <= room) room -= advances[--first].x();
    shown_ = kEllipsis;
  }
  // Relies on one glyph per character, so a glyph index into tail is also a character index.
  shown_ += tail.mid(first);

  QList<quint32> drawn = lead + glyphs.mid(first);
  QList<QPointF> positions;
  positions.reserve(drawn.size());
  qreal x = 0;
  // Each glyph starts where the previous advance ended; the final x is the run's width, used by
  // Draw to right-align it.
  for (const QPointF& advance : leadAdvances + advances.mid(first)) {
    positions.append(QPointF(x, 0));
    x += advance.x();
  }
  run_.setRawFont(raw);
  run_.setGlyphIndexes(drawn);
  run_.setPositions(positions);
  runWidth_ = x;
}

QFont FittedLine::FittedFont() const {
  QFont fitted = font_;
  // An unshrunk line keeps the font exactly as given, including a point size.
  if (pixelSize_ != basePixelSize_) fitted.setPixelSize(pixelSize_);
  return fitted;
}

void FittedLine::Draw(QPainter& painter, const QRect& area) const {
  if (run_.isEmpty()) return;
  const QRawFont raw = run_.rawFont();
  // Centres the glyph box of ascent plus descent in the area; the baseline sits one ascent below
  // that box's top, and the run's right edge meets the area's right edge.
  const qreal top = area.top() + (area.height() - (raw.ascent() + raw.descent())) / 2;
  painter.drawGlyphRun(QPointF(area.left() + area.width() - runWidth_, top + raw.ascent()), run_);
}

}  // namespace quillix::platform
