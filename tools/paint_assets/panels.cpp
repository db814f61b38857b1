// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include <QLinearGradient>
#include <QRadialGradient>

#include "face_table.h"
#include "key_outline.h"
#include "paint_kit.h"
#include "painters.h"

namespace quillix::paint {

namespace {

// Design size shared by both panels; PaintPanel also uses it as the card rectangle.
const QSize kPanelSize(185, 379);

// What differs between the two panels; asset is the name IsOn matches to find the panel's exit key
// in the main face table.
struct PanelLook {
  const char* asset;
  QString heading;
  QPointF headingCentre;
  double headingSize;
  QColor headingColour;
  QColor exitColour;
};

// The half oval at the lower right that closes the panel; it is cut by the card's right
// edge.
void PaintExitOval(QPainter& p, const Canvas& canvas, const PaintedKey& key, QColor ink) {
  // The outline comes from the key; the shadow falls down and to the left, and the gradient's
  // bright spot sits 30 left of and 18 above the centre.
  const QPainterPath oval = KeyOutline(key);
  const QPointF centre = oval.boundingRect().center();
  const double rx = key.w / 2;
  const double ry = key.h / 2;
  SoftShadow(p, canvas, oval, {-2, 2}, QColor(0, 0, 80, 120), 3);
  QRadialGradient blue(centre + QPointF(-30, -18), rx);
  blue.setColorAt(0.0, QColor(90, 130, 255));
  blue.setColorAt(0.6, QColor(20, 50, 220));
  blue.setColorAt(1.0, QColor(6, 18, 140));
  p.setPen(QPen(QColor(0, 0, 100), 1.0));
  p.setBrush(blue);
  p.drawPath(oval);
  QPainterPath sheen;
  // An ellipse rx wide and 0.7·ry high, set 12 in and 6 down from the oval's top left, whose white
  // fades to nothing at the oval's centre line.
  sheen.addEllipse(QRectF(centre.x() - rx + 12, centre.y() - ry + 6, rx, ry * 0.7));
  QLinearGradient gloss(0, centre.y() - ry, 0, centre.y());
  gloss.setColorAt(0.0, QColor(255, 255, 255, 130));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.fillPath(sheen, gloss);
  // The caption is placed at a fixed design point, not derived from the key.
  GlowFill(p, canvas, TextPath("Exit", FontOf(Face::SerifBold, 22), {147, 334}), ink,
           QColor(0, 0, 60, 170), 2.0);
}

QImage PaintPanel(double scale, const PanelLook& look) {
  Canvas canvas = MakeCanvas(kPanelSize, scale);
  canvas.image.fill(QColor(255, 246, 160));
  QPainter p(&canvas.image);
  UseDesignPixels(p, canvas);
  // The pale yellow glow along the edges is what the white card leaves uncovered.
  const QRectF card(QPointF(0, 0), QSizeF(kPanelSize));
  DrawBlurred(p, canvas, card, 6, [&](QPainter& lp) {
    lp.setPen(Qt::NoPen);
    lp.setBrush(Qt::white);
    // Inset 9 and blurred by 6, the white reaches full strength inside and fades into the yellow
    // across the margin.
    lp.drawRoundedRect(card.adjusted(9, 9, -9, -9), 10, 10);
  });
  GlowFill(p, canvas,
           TextPath(look.heading, FontOf(Face::SerifBold, look.headingSize), look.headingCentre),
           look.headingColour, QColor(200, 210, 255), 2.0);
  // Rows without a painted key are skipped; only the first key on this panel is drawn.
  for (const MainRow& row : face::FaceTable) {
    const std::optional<PaintedKey> key = row.Painted();
    if (key && key->IsOn(look.asset)) {
      PaintExitOval(p, canvas, *key, look.exitColour);
      break;  // the oval's two hotspots share one outline
    }
  }
  p.end();
  return canvas.image;
}

}  // namespace

QImage PaintAboutPanel(double scale) {
  return PaintPanel(
      scale, {"AboutPanel", "About", {52, 25.5}, 18, QColor(0, 20, 220), QColor(150, 255, 140)});
}

QImage PaintTipPanel(double scale) {
  return PaintPanel(
      scale,
      {"TipPanel", "Tip of the day", {77, 17.5}, 17, QColor(70, 40, 220), QColor(64, 232, 214)});
}

// Drawn on the white MakeCanvas leaves; the word's gradient spans y 38 to 62, around the text
// centred at y 51.
QImage PaintMakerLogo(double scale) {
  Canvas canvas = MakeCanvas({226, 100}, scale);
  QPainter p(&canvas.image);
  UseDesignPixels(p, canvas);
  const QPointF centre(113, 50);
  const QPainterPath word =
      TextPath("Orstin Soft", FontOf(Face::SerifBold, 25), centre + QPointF(0, 1), 0.5);
  SoftShadow(p, canvas, word, {1.5, 2}, QColor(90, 60, 140, 110), 2);
  QLinearGradient violet(0, 38, 0, 62);
  violet.setColorAt(0.0, QColor(214, 190, 250));
  violet.setColorAt(1.0, QColor(168, 128, 228));
  p.fillPath(word, violet);
  p.setPen(QPen(QColor(120, 90, 190), 0.6));
  p.drawPath(word);

  p.save();
  p.translate(centre);
  p.rotate(-9);
  p.setPen(QPen(QColor(110, 110, 220), 1.4));
  p.setBrush(Qt::NoBrush);
  // Semi-axes 104 and 36 in the frame rotated by -9° about the centre; the ball's point (68,
  // -27.2) gives (68/104)² + (27.2/36)² ≈ 0.998, so the ball sits on this ring.
  p.drawEllipse(QPointF(0, 0), 104, 36);
  // The ball rides the ring at its upper right.
  const QPointF ball(68, -27.2);
  QRadialGradient shine(ball + QPointF(-2, -2), 7);
  shine.setColorAt(0.0, QColor(200, 220, 255));
  shine.setColorAt(0.5, QColor(40, 80, 240));
  shine.setColorAt(1.0, QColor(0, 20, 140));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawEllipse(ball, 6, 6);
  p.restore();
  p.end();
  return canvas.image;
}

}  // namespace quillix::paint
