#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "face_table.h"
#include "paint_kit.h"
#include "pictures.h"

namespace quillix::paint {

namespace {

using face::FaceTable;

// Regions of the picture; the keys themselves are placed from their hotspots.
const QRectF kControlPanel(11, 7, 156, 383);
const QRectF kMenusStrip(24, 168, 62, 136);
const QRectF kAdvancedStrip(95, 168, 61, 136);
const QRectF kBody(187, 8, 205, 387);
const QRectF kScientificBay(196, 114, 189, 87);
const QColor kBodyGrey(203, 203, 203);
const QColor kPaleYellow(255, 250, 170);
const QColor kOvalRed(226, 16, 24);

// Where a hotspot lies tells which painted family its key belongs to.
enum class KeyFamily { MenusOval, AdvancedOval, ScientificOval, PadKey };

KeyFamily FamilyOf(const Rect& r) {
  if (r.x < kBody.left())
    return r.x < kMenusStrip.right() - 10 ? KeyFamily::MenusOval : KeyFamily::AdvancedOval;
  return r.y < kScientificBay.bottom() ? KeyFamily::ScientificOval : KeyFamily::PadKey;
}

QPointF CentreOf(const Rect& r) { return {r.x + r.w / 2.0, r.y + r.h / 2.0}; }

QString Caption(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A rippled swirl cycling through magenta, pink and red and fading towards the lower
// right; its eye lies behind the calculator, where the arms would otherwise pinch.
QColor SwirlAt(double x, double y) {
  const double dx = x - 300.0;
  const double dy = y - 170.0;
  const double r = std::hypot(dx, dy);
  const double theta = std::atan2(dy, dx);
  const double ripple = 0.9 * std::sin(r * 0.11) + 0.35 * std::sin(x * 0.045 - y * 0.03);
  const double phase = r * 0.035 + 2.0 * theta + ripple;
  double u = std::fmod(phase / (2 * std::numbers::pi), 1.0);
  if (u < 0) u += 1.0;
  const QColor magenta(214, 38, 168);
  const QColor pink(252, 150, 214);
  const QColor red(222, 34, 72);
  const double third = u * 3.0;
  const double t = (1 - std::cos((third - std::floor(third)) * std::numbers::pi)) / 2;
  QColor c = third < 1   ? Mix(magenta, pink, t)
             : third < 2 ? Mix(pink, red, t)
                         : Mix(red, magenta, t);
  const double pale = std::pow(std::clamp((x / 600.0 + y / 400.0) / 2.0, 0.0, 1.0), 1.6);
  return Mix(c, QColor(255, 232, 244), pale * 0.7);
}

void PaintControlPanel(QPainter& p, const Canvas& canvas) {
  QPainterPath panel;
  panel.addRoundedRect(kControlPanel, 16, 16);
  SoftShadow(p, canvas, panel, {3, 4}, QColor(90, 0, 40, 150), 5);
  QLinearGradient coral(kControlPanel.topLeft(), kControlPanel.bottomRight());
  coral.setColorAt(0.0, QColor(255, 142, 118));
  coral.setColorAt(0.45, QColor(246, 104, 86));
  coral.setColorAt(1.0, QColor(212, 66, 60));
  p.fillPath(panel, coral);
  p.setPen(QPen(QColor(255, 196, 180), 1.2));
  p.drawPath(panel.translated(0.6, 0.6).intersected(panel));
  p.setPen(QPen(QColor(150, 30, 36, 160), 1.0));
  p.drawPath(panel);
  p.setPen(QPen(QColor(255, 210, 190, 150), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(kControlPanel.adjusted(5.5, 5.5, -5.5, -5.5), 11, 11);
  // A soft lit band across the top, as if the panel were slightly curved.
  QPainterPath band;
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
  slab.addRoundedRect(kBody.adjusted(3, 3, -4, -4), 7, 7);
  QLinearGradient face(kBody.topLeft(), kBody.bottomLeft());
  face.setColorAt(0.0, QColor(214, 214, 214));
  face.setColorAt(0.05, kBodyGrey);
  face.setColorAt(1.0, kBodyGrey);
  p.fillPath(slab, face);

  GlowFill(p, canvas,
           TextPath("Quillix", FontOf(Face::SerifBold, 22), {kBody.center().x(), 30}, 5.0),
           QColor(128, 40, 196), kPaleYellow, 3.0);
}

// The white display window, with its one-pixel sunken frame under `digital`.
void PaintDisplayWindow(QPainter& p) {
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
  const QColor halo = qGray(ink.rgb()) > 128 ? QColor(60, 0, 8) : QColor(255, 252, 214);
  CrispCaption(p, canvas, caption, FontOf(Face::SansBold, textSize), oval.center(), ink, halo,
               Upright::CapitalLine);
}

constexpr double kPadShadow = 2.0;

void PaintPadKey(QPainter& p, const Canvas& canvas, QRectF key, const QString& caption) {
  BevelKey(p, key, kPadShadow);
  const double size = caption == "." ? 26 : 19;
  const QFont font = FontOf(Face::SansBold, size);
  // The soft glow alone, then the characters crisp on top of it.
  GlowFill(p, canvas, TextPath(caption, font, key.center()), Qt::transparent, kPaleYellow, 2.2);
  CrispCaption(p, canvas, caption, font, key.center(), QColor(0, 96, 24), kPaleYellow,
               Upright::Ink);
}

// Keys of one visual row share one height when their hotspots differ by a few pixels, so
// the pad looks as even as their hotspots allow (see InsideHotspot).
double PadRowCentre(const Rect& r) {
  double sum = 0;
  int count = 0;
  for (const MainRow& c : FaceTable) {
    if (c.kind != ControlKind::Hotspot || FamilyOf(c.rect) != KeyFamily::PadKey) continue;
    if (std::abs(CentreOf(c.rect).y() - CentreOf(r).y()) <= 8.5) {
      sum += CentreOf(c.rect).y();
      ++count;
    }
  }
  return sum / count;
}

// Moves a painted key, with the shadow of `shadowDepth` under it, the least distance that
// brings it wholly inside its hotspot, so that every pixel of it takes the key's clicks.
QRectF InsideHotspot(QRectF key, const Rect& r, double shadowDepth = 0.0) {
  key.moveLeft(std::clamp(key.left(), double(r.x), r.x + r.w - key.width()));
  key.moveTop(std::clamp(key.top(), double(r.y), r.y + r.h - key.height() - shadowDepth));
  return key;
}

void PaintKeys(QPainter& p, const Canvas& canvas) {
  for (const MainRow& c : FaceTable) {
    if (c.kind != ControlKind::Hotspot || c.OwnAction() == MainAction::ExitPanel) continue;
    const QString caption = Caption(c.caption);
    const QPointF centre = CentreOf(c.rect);
    switch (FamilyOf(c.rect)) {
      case KeyFamily::MenusOval:
        // 45 wide: the Tips hotspot ends 14 px short of the strip's right edge, and an oval
        // moved inside it must still keep clear of the strip's left edge.
        PaintOvalKey(
            p, canvas,
            InsideHotspot(
                QRectF(0, 0, 45, 16).translated(kMenusStrip.center().x() - 22.5, centre.y() - 8),
                c.rect),
            caption, QColor(150, 214, 255), 11);
        break;
      case KeyFamily::AdvancedOval:
        PaintOvalKey(
            p, canvas,
            QRectF(0, 0, 49, 16).translated(kAdvancedStrip.center().x() - 24.5, centre.y() - 8),
            caption, QColor(70, 230, 90), 11);
        break;
      case KeyFamily::ScientificOval:
        PaintOvalKey(p, canvas, QRectF(centre.x() - 22.5, centre.y() - 7.5, 45, 15), caption,
                     QColor(16, 32, 235), 10);
        break;
      case KeyFamily::PadKey: {
        const double rowCentre = PadRowCentre(c.rect);
        const double width = c.rect.w - 4.0;
        PaintPadKey(p, canvas,
                    InsideHotspot(QRectF(centre.x() - width / 2, rowCentre - 15.5, width, 29),
                                  c.rect, kPadShadow),
                    caption);
        break;
      }
    }
  }
}

}  // namespace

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
