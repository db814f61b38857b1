// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

#include "key_outline.h"
#include "paint_kit.h"
#include "painted_keys.h"
#include "painters.h"
#include "qt_conversions.h"
#include "splash_table.h"

namespace quillix::paint {

namespace {

// A two-armed spiral in red and pink around the middle of the picture, paler towards
// the lower right.
QColor SpiralAt(double x, double y) {
  // Polar coordinates about (300, 210); the + 1 keeps log(r) finite at the centre pixel. The 2θ
  // term gives two arms, subtracting 5.2·log r winds them as a logarithmic spiral, and the
  // sin(r·0.08) term adds a slow ripple.
  const double dx = x - 300.0;
  const double dy = y - 210.0;
  const double r = std::hypot(dx, dy) + 1.0;
  const double theta = std::atan2(dy, dx);
  const double arms = std::sin(2.0 * theta - 5.2 * std::log(r) + 0.4 * std::sin(r * 0.08));
  // Maps the sine to 0..1; t²(3 − 2t) then sharpens the change between red and pink, so t = 0.25
  // becomes about 0.16.
  const double t = (arms + 1.0) / 2.0;
  const QColor red(226, 28, 58);
  const QColor pink(255, 160, 206);
  QColor c = Mix(red, pink, t * t * (3 - 2 * t));
  // A pale centre that fades with distance: 0.55 at the middle, about 0.18 at r = 100.
  const double glowCentre = std::exp(-r / 90.0) * 0.55;
  c = Mix(c, QColor(255, 236, 242), glowCentre);
  // Diagonal fraction from 0 at the top left to 1 at (600, 400), raised to the power 1.6 and
  // blended at up to 0.6: the centre, 0.5, gives 0.33·0.6 ≈ 0.2.
  const double pale = std::pow(std::clamp((x / 600.0 + y / 400.0) / 2.0, 0.0, 1.0), 1.6);
  return Mix(c, QColor(255, 236, 244), pale * 0.6);
}

// The first part of the name is centred in the green oval; the second, much larger, is centred at
// (306, 125) with 12 pixels of letter spacing and outlined in pale blue over its fill.
void PaintName(QPainter& p, const Canvas& canvas) {
  const QRectF oval(212, 4, 144, 78);
  QPainterPath ovalPath;
  ovalPath.addEllipse(oval);
  SoftShadow(p, canvas, ovalPath, {3, 4}, QColor(80, 0, 30, 130), 4);
  QRadialGradient green(oval.center() + QPointF(-20, -16), oval.width() * 0.7);
  green.setColorAt(0.0, QColor(236, 255, 220));
  green.setColorAt(0.6, QColor(170, 240, 150));
  green.setColorAt(1.0, QColor(96, 190, 90));
  p.setPen(QPen(QColor(50, 130, 50), 1.2));
  p.setBrush(green);
  p.drawPath(ovalPath);
  const QPainterPath first = TextPath("Quil", FontOf(Face::SerifBold, 44), oval.center(), 1.5);
  SoftShadow(p, canvas, first, {1.5, 2}, QColor(60, 0, 20, 120), 1.5);
  QLinearGradient pinkRed(0, oval.top() + 14, 0, oval.bottom() - 14);
  pinkRed.setColorAt(0.0, QColor(255, 110, 150));
  pinkRed.setColorAt(1.0, QColor(220, 20, 70));
  p.fillPath(first, pinkRed);

  const QPainterPath rest = TextPath("lix", FontOf(Face::SerifBold, 112), {306, 125}, 12);
  SoftShadow(p, canvas, rest, {5, 6}, QColor(30, 0, 50, 150), 5);
  QLinearGradient blue(0, 80, 0, 162);
  blue.setColorAt(0.0, QColor(80, 130, 255));
  blue.setColorAt(0.55, QColor(20, 40, 220));
  blue.setColorAt(1.0, QColor(10, 20, 150));
  p.fillPath(rest, blue);
  p.setPen(QPen(QColor(200, 220, 255), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(rest);
}

// One scattered glyph: text, centre in design pixels, rotation in degrees, pixel size and fill
// colour.
struct Figure {
  const char* text;
  QPointF centre;
  double angle;
  double size;
  QColor colour;
};

// The scattered figures: a hand-placed table, so every painting comes out the same.
const std::array kFigures = {
    Figure{"1", {222, 190}, -18, 40, QColor(230, 20, 30)},
    Figure{"2", {290, 196}, 12, 44, QColor(40, 170, 40)},
    Figure{"3", {354, 208}, -10, 42, QColor(30, 60, 230)},
    Figure{"4", {206, 268}, 16, 42, QColor(250, 220, 30)},
    Figure{"5", {300, 300}, -14, 46, QColor(180, 120, 230)},
    Figure{"6", {372, 282}, 20, 40, QColor(40, 170, 40)},
    Figure{"\u00d7", {256, 236}, 8, 40, QColor(30, 60, 230)},
    Figure{"\u00d7", {340, 250}, -22, 36, QColor(230, 20, 30)},
    Figure{"\u00f7", {250, 312}, -12, 40, QColor(180, 120, 230)},
    Figure{".", {388, 236}, 0, 56, QColor(250, 220, 30)},
};

void PaintFigures(QPainter& p, const Canvas& canvas) {
  for (const Figure& f : kFigures) {
    // Centred on the origin so the rotation below turns the glyph about its own ink centre.
    QPainterPath glyph =
        TextPath(QString::fromUtf8(f.text), FontOf(Face::SansBold, f.size), {0, 0});
    // A QTransform built as translate then rotate rotates a point first and then moves it, so the
    // pivot stays the glyph's centre.
    glyph = QTransform().translate(f.centre.x(), f.centre.y()).rotate(f.angle).map(glyph);
    SoftShadow(p, canvas, glyph, {2, 3}, QColor(60, 0, 30, 120), 2.5);
    p.setPen(QPen(f.colour.darker(160), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(f.colour);
    p.drawPath(glyph);
    p.setPen(QPen(QColor(255, 255, 255, 140), 1.0));
    p.setBrush(Qt::NoBrush);
    // Highlight: outlines the overlap of the glyph and a copy moved 0.8 up and left, in
    // translucent white.
    p.drawPath(glyph.translated(-0.8, -0.8).intersected(glyph));
  }
}

// A white button shaded grey towards its lower right.
void PaintButton(QPainter& p, const Canvas& canvas, const PaintedKey& key, const QString& word) {
  // Face rectangle for the gradient and the inner line; the outline itself comes from KeyOutline.
  const QRectF face(key.x, key.y, key.w, key.h);
  const QPainterPath shape = KeyOutline(key);
  SoftShadow(p, canvas, shape, {3, 4}, QColor(60, 0, 30, 150), 4);
  QLinearGradient shade(face.topLeft(), face.bottomRight());
  shade.setColorAt(0.0, QColor(255, 255, 255));
  shade.setColorAt(0.5, QColor(244, 244, 244));
  shade.setColorAt(1.0, QColor(150, 150, 156));
  p.setPen(QPen(QColor(110, 110, 116), 1.0));
  p.setBrush(shade);
  p.drawPath(shape);
  p.setPen(QPen(Qt::white, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(face.adjusted(1.5, 1.5, -1.5, -1.5), 8.5, 8.5);
  GlowFill(p, canvas, TextPath(word, FontOf(Face::SerifBold, 24), face.center()),
           QColor(0, 100, 30), QColor(255, 255, 255, 200), 1.5);
}

}  // namespace

// FillField writes the spiral straight into the pixels, so it comes before the painter is begun;
// the name, the figures and then a button for each splash row with a painted key follow, each
// drawn over the last.
QImage PaintSplashFace(double scale) {
  Canvas canvas = MakeCanvas({600, 400}, scale);
  FillField(canvas, SpiralAt);
  QPainter p(&canvas.image);
  UseDesignPixels(p, canvas);
  PaintName(p, canvas);
  PaintFigures(p, canvas);
  for (const SplashRow& row : splash::SplashTable) {
    if (const auto key = row.Painted()) PaintButton(p, canvas, *key, ToQString(row.Caption()));
  }
  p.end();
  return canvas.image;
}

}  // namespace quillix::paint
