// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <string_view>

#include "face_table.h"
#include "paint_kit.h"
#include "painted_keys.h"
#include "painters.h"
#include "qt_conversions.h"

namespace quillix::paint {

namespace {

using face::FaceTable;

// Regions of the picture; the keys are placed by their own table.
const QRectF kControlPanel(11, 7, 156, 383);
// These regions are in the 600 by 400 design space passed to MakeCanvas. The two strips share
// their top and size and are 73 units apart across.
const QRectF kMenusStrip(22, 168, 61, 136);
const QRectF kAdvancedStrip(95, 168, 61, 136);
const QRectF kBody(187, 8, 205, 387);
const QRectF kScientificBay(196, 111, 188, 92);
const QColor kBodyGrey(203, 203, 203);
const QColor kPaleYellow(255, 250, 170);
const QColor kOvalRed(226, 16, 24);

// A rippled swirl cycling through magenta, pink and red and fading towards the lower
// right; its eye lies behind the calculator, where the arms would otherwise pinch.
QColor SwirlAt(double x, double y) {
  // The eye sits at (300, 170). Radius and the doubled angle feed the phase, so the colour cycle
  // repeats twice around the eye, and the ripple bends the arms.
  const double dx = x - 300.0;
  const double dy = y - 170.0;
  const double r = std::hypot(dx, dy);
  const double theta = std::atan2(dy, dx);
  const double ripple = 0.9 * std::sin(r * 0.11) + 0.35 * std::sin(x * 0.045 - y * 0.03);
  const double phase = r * 0.035 + 2.0 * theta + ripple;
  double u = std::fmod(phase / (2 * std::numbers::pi), 1.0);
  // fmod keeps the sign of its argument, and theta, and so phase, can be negative, so u is brought
  // back into [0, 1).
  if (u < 0) u += 1.0;
  const QColor magenta(214, 38, 168);
  const QColor pink(252, 150, 214);
  const QColor red(222, 34, 72);
  // u * 3 picks one of three colour pairs, and t eases from 0 to 1 along a cosine within it. For u
  // = 0.5, third = 1.5 selects pink to red with t = (1 - cos(π/2)) / 2 = 0.5.
  const double third = u * 3.0;
  const double t = (1 - std::cos((third - std::floor(third)) * std::numbers::pi)) / 2;
  QColor c = third < 1   ? Mix(magenta, pink, t)
             : third < 2 ? Mix(pink, red, t)
                         : Mix(red, magenta, t);
  // The paling grows towards the lower right: 0 at (0, 0) and 1 at (600, 400). At (300, 200) it is
  // 0.5^1.6 ≈ 0.33, and times 0.7 that is about 0.23.
  const double pale = std::pow(std::clamp((x / 600.0 + y / 400.0) / 2.0, 0.0, 1.0), 1.6);
  return Mix(c, QColor(255, 232, 244), pale * 0.7);
}

void PaintControlPanel(QPainter& p, const Canvas& canvas) {
  QPainterPath panel;
  panel.addRoundedRect(kControlPanel, 16, 16);
  // The shadow is painted before the panel, so the panel's fill lies over it.
  SoftShadow(p, canvas, panel, {3, 4}, QColor(90, 0, 40, 150), 5);
  QLinearGradient coral(kControlPanel.topLeft(), kControlPanel.bottomRight());
  coral.setColorAt(0.0, QColor(255, 142, 118));
  coral.setColorAt(0.45, QColor(246, 104, 86));
  coral.setColorAt(1.0, QColor(212, 66, 60));
  p.fillPath(panel, coral);
  p.setPen(QPen(QColor(255, 196, 180), 1.2));
  // Strokes the overlap of the panel with a copy moved 0.6 right and down, putting a light line
  // just inside the top and left edges. The dark outline after it is drawn at the panel's own
  // edge.
  p.drawPath(panel.translated(0.6, 0.6).intersected(panel));
  p.setPen(QPen(QColor(150, 30, 36, 160), 1.0));
  p.drawPath(panel);
  p.setPen(QPen(QColor(255, 210, 190, 150), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(kControlPanel.adjusted(5.5, 5.5, -5.5, -5.5), 11, 11);
  // A soft lit band across the top, as if the panel were slightly curved.
  QPainterPath band;
  // Cutting 300 off the bottom leaves a band from y 12 to 90. The sheen fades to nothing by y 87,
  // just above the band's foot.
  band.addRoundedRect(kControlPanel.adjusted(5, 5, -5, -300), 12, 12);
  QLinearGradient sheen(0, kControlPanel.top(), 0, kControlPanel.top() + 80);
  sheen.setColorAt(0.0, QColor(255, 255, 255, 110));
  sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.fillPath(band, sheen);

  GlowFill(p, canvas, TextPath("Control Panel", FontOf(Face::SerifBold, 17), {88.5, 77}),
           QColor(214, 0, 170), kPaleYellow, 3.0);
  const QFont heading = FontOf(Face::SansBold, 9);
  const QColor white(255, 255, 255);
  p.fillPath(TextPath("Menus", heading, {kMenusStrip.center().x(), 148}), white);
  p.fillPath(TextPath("Advanced", heading, {kAdvancedStrip.center().x(), 148.5}), white);
  p.fillPath(TextPath("Mode", heading, {kAdvancedStrip.center().x(), 159.5}), white);

  // A pale copy one unit right and down goes first, so the black strip leaves a light lip along
  // its right and bottom.
  for (const QRectF& strip : {kMenusStrip, kAdvancedStrip}) {
    QPainterPath s;
    s.addRoundedRect(strip, 6, 6);
    p.fillPath(s.translated(1, 1), QColor(255, 190, 170));
    QLinearGradient black(strip.topLeft(), strip.bottomLeft());
    black.setColorAt(0.0, QColor(34, 30, 34));
    black.setColorAt(1.0, QColor(6, 4, 6));
    p.fillPath(s, black);
  }
}

void PaintBody(QPainter& p, const Canvas& canvas) {
  QPainterPath body;
  body.addRoundedRect(kBody, 9, 9);
  SoftShadow(p, canvas, body, {4, 5}, QColor(60, 0, 30, 170), 6);
  // Bevel: light along the top and left, dark along the right and bottom.
  QLinearGradient edge(kBody.topLeft(), kBody.bottomRight());
  edge.setColorAt(0.0, QColor(248, 248, 248));
  edge.setColorAt(0.5, kBodyGrey);
  edge.setColorAt(1.0, QColor(84, 84, 90));
  p.fillPath(body, edge);
  QPainterPath slab;
  // The slab is inset 3 at the top and left and 4 at the right and bottom. The edge gradient
  // therefore shows as a rim, slightly wider on the dark sides.
  slab.addRoundedRect(kBody.adjusted(3, 3, -4, -4), 7, 7);
  QLinearGradient face(kBody.topLeft(), kBody.bottomLeft());
  face.setColorAt(0.0, QColor(214, 214, 214));
  // The lighter grey covers only the top 5% before settling to the body grey.
  face.setColorAt(0.05, kBodyGrey);
  face.setColorAt(1.0, kBodyGrey);
  p.fillPath(slab, face);

  GlowFill(p, canvas,
           TextPath("Quillix", FontOf(Face::SerifBold, 22), {kBody.center().x(), 30}, 5.0),
           QColor(128, 40, 196), kPaleYellow, 3.0);
}

// The white display window, with its one-pixel sunken frame under `digital`.
void PaintDisplayWindow(QPainter& p) {
  // save and restore confine the antialiasing change to this window, so the whole-unit rectangles
  // come out as hard lines. A dark line runs on the top and left only, and a 2-unit grey margin is
  // left on the right and bottom.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRectF(198, 54, 185, 37), QColor(236, 236, 236));
  p.fillRect(QRectF(198, 54, 185, 1), QColor(96, 96, 96));
  p.fillRect(QRectF(198, 54, 1, 37), QColor(96, 96, 96));
  p.fillRect(QRectF(199, 55, 182, 34), Qt::white);
  p.restore();
}

void PaintScientificBay(QPainter& p) {
  QPainterPath bay;
  bay.addRoundedRect(kScientificBay, 8, 8);
  // A light copy up and left and a dark copy down and right, both under the fill, leave a light
  // rim on the top and left and a darker one on the bottom and right.
  p.fillPath(bay.translated(-1, -1), QColor(240, 240, 240));
  p.fillPath(bay.translated(1.2, 1.2), QColor(128, 128, 132));
  QLinearGradient fill(kScientificBay.topLeft(), kScientificBay.bottomLeft());
  fill.setColorAt(0.0, QColor(216, 216, 218));
  fill.setColorAt(1.0, QColor(196, 196, 200));
  p.fillPath(bay, fill);
}

// Light captions sit on a dark halo and dark ones on a pale halo, so both read on red.
void PaintOvalKey(QPainter& p, const Canvas& canvas, QRectF oval, const QString& caption,
                  QColor ink, double textSize) {
  GlossyOval(p, oval, kOvalRed);
  // For the Menus ink (150, 214, 255), qGray gives 198, so it takes the dark halo. For the Science
  // ink (16, 32, 235), it gives 58, so it takes the pale one.
  const QColor halo = qGray(ink.rgb()) > 128 ? QColor(104, 0, 14) : QColor(255, 252, 214);
  CrispCaption(p, canvas, caption, FontOf(Face::SansBold, textSize), oval.center(), ink, halo,
               Upright::CapitalLine);
}

void PaintPadKey(QPainter& p, const Canvas& canvas, QRectF key, const QString& caption) {
  BevelKey(p, key, 2.0);
  // The lone point is set larger than the other captions, at 26 against 19.
  const double size = caption == "." ? 26 : 19;
  const QFont font = FontOf(Face::SansBold, size);
  // The soft glow alone, then the characters crisp on top of it.
  GlowFill(p, canvas, TextPath(caption, font, key.center()), Qt::transparent, kPaleYellow, 2.2);
  CrispCaption(p, canvas, caption, font, key.center(), QColor(0, 96, 24), kPaleYellow,
               Upright::Ink);
}

void PaintKeys(QPainter& p, const Canvas& canvas) {
  // Rows with no painted key, or none on MainFace, are skipped. Keys are painted last, so they lie
  // over the body, the display and the bay.
  for (const MainRow& row : FaceTable) {
    const std::optional<PaintedKey> painted = row.Painted();
    if (!painted || !painted->IsOn("MainFace")) continue;
    const PaintedKey& key = *painted;
    const QString caption = ToQString(row.Caption());
    const QRectF box(key.x, key.y, key.w, key.h);
    switch (key.look) {
      case KeyLook::MenusOval:
        PaintOvalKey(p, canvas, box, caption, QColor(150, 214, 255), 11);
        break;
      case KeyLook::AdvancedOval:
        PaintOvalKey(p, canvas, box, caption, QColor(70, 230, 90), 11);
        break;
      case KeyLook::ScienceOval:
        PaintOvalKey(p, canvas, box, caption, QColor(16, 32, 235), 10);
        break;
      case KeyLook::PadKey:
        PaintPadKey(p, canvas, box, caption);
        break;
      case KeyLook::ExitOval:
      case KeyLook::SplashButton:
        break;  // painted on the panels and the splash window
    }
  }
}

}  // namespace

// Later layers cover earlier ones: swirl field, control panel, body, display, bay, keys. p.end()
// finishes painting before the image is returned. Scale 2.0 produces the @2x picture.
QImage PaintMainFace(double scale) {
  Canvas canvas = MakeCanvas({600, 400}, scale);
  FillField(canvas, SwirlAt);
  QPainter p(&canvas.image);
  UseDesignPixels(p, canvas);
  PaintControlPanel(p, canvas);
  PaintBody(p, canvas);
  PaintDisplayWindow(p);
  PaintScientificBay(p);
  PaintKeys(p, canvas);
  p.end();
  return canvas.image;
}

}  // namespace quillix::paint
