// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "paint_kit.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quillix::paint {

namespace {

// Joined to each FaceFile's file by plain string concatenation in LoadFonts, so it must keep its
// trailing slash.
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

// Ties a Face to the file LoadFonts registers and to the family name and bold flag FontOf asks for
// afterwards; both functions find a face by walking kFaceFiles.
struct FaceFile {
  Face face;
  const char* file;
  const char* family;
  bool bold;
};

// FontOf takes the first entry whose face matches; a Face with no entry here gets a
// default-constructed QFont.
constexpr std::array kFaceFiles = {
    FaceFile{Face::Sans, "DejaVuSans.ttf", "DejaVu Sans", false},
    FaceFile{Face::SansBold, "DejaVuSans-Bold.ttf", "DejaVu Sans", true},
    FaceFile{Face::Serif, "DejaVuSerif.ttf", "DejaVu Serif", false},
    FaceFile{Face::SerifBold, "DejaVuSerif-Bold.ttf", "DejaVu Serif", true},
};

// One pass of a horizontal or vertical box blur over premultiplied ARGB.
void BoxBlurPass(QImage& image, int radius, bool horizontal) {
  const int w = image.width();
  const int h = image.height();
  const int lines = horizontal ? h : w;
  const int length = horizontal ? w : h;
  // The row or column is copied out first because the pass writes back in place, and the running
  // sum still needs the original values ahead of the pixel being written.
  std::vector<std::array<int, 4>> line(static_cast<std::size_t>(length));
  // Count of pixels averaged for each output pixel; radius 4 gives 9.
  const int window = 2 * radius + 1;
  for (int l = 0; l < lines; ++l) {
    // Maps position i along line l to a pixel, so one loop serves rows (horizontal) and columns
    // (vertical).
    auto pixel = [&](int i) -> QRgb& {
      const int x = horizontal ? i : l;
      const int y = horizontal ? l : i;
      return reinterpret_cast<QRgb*>(image.scanLine(y))[x];
    };
    for (int i = 0; i < length; ++i) {
      const QRgb c = pixel(i);
      line[static_cast<std::size_t>(i)] = {qAlpha(c), qRed(c), qGreen(c), qBlue(c)};
    }
    std::array<int, 4> sum{};
    // Positions past either end read as transparent zeros, so a blurred shape fades out at the
    // image border instead of repeating the edge pixel.
    auto at = [&](int i) -> const std::array<int, 4>& {
      static const std::array<int, 4> kClear{};
      return (i < 0 || i >= length) ? kClear : line[static_cast<std::size_t>(i)];
    };
    // Primes the sum with the window centred on position 0, positions -radius..radius, whose left
    // half is the zero padding.
    for (int i = -radius; i <= radius; ++i) {
      for (int k = 0; k < 4; ++k)
        sum[static_cast<std::size_t>(k)] += at(i)[static_cast<std::size_t>(k)];
    }
    for (int i = 0; i < length; ++i) {
      // Every premultiplied channel is divided by the same window, so colour never exceeds alpha;
      // sum[0] holds alpha, which qRgba takes last.
      pixel(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
      // Slides the window one step by adding the pixel entering at i + radius + 1 and removing the
      // one leaving at i - radius, so a pass costs the same for any radius.
      for (std::size_t k = 0; k < 4; ++k) sum[k] += at(i + radius + 1)[k] - at(i - radius)[k];
    }
  }
}

// Three box passes each way approximate a Gaussian of about the same reach.
void Blur(QImage& image, double radius) {
  // The requested reach is shared by three box passes: a radius of 6 device pixels gives
  // lround(3.53) = 4, so three passes spread about 12 pixels, the 2·radius margin DrawBlurred
  // leaves; the floor of 1 keeps a tiny radius blurring.
  const int box = std::max(1, static_cast<int>(std::lround(radius / 1.7)));
  for (int pass = 0; pass < 3; ++pass) {
    BoxBlurPass(image, box, true);
    BoxBlurPass(image, box, false);
  }
}

}  // namespace

Canvas MakeCanvas(QSize design, double scale) {
  Canvas canvas;
  canvas.design = design;
  canvas.scale = scale;
  // Device size is the design size times scale, rounded: 185 × 379 at 2 gives 370 × 758, and at
  // 1.25 a width of 231.25 becomes 231.
  canvas.image = QImage(static_cast<int>(std::lround(design.width() * scale)),
                        static_cast<int>(std::lround(design.height() * scale)),
                        QImage::Format_ARGB32_Premultiplied);
  // Starts opaque white, so anything left unpainted stays opaque.
  canvas.image.fill(Qt::white);
  return canvas;
}

void UseDesignPixels(QPainter& painter, const Canvas& canvas) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Applied once here so every later call draws in design pixels; the helpers that resetTransform
  // to place device-pixel layers wrap that in save and restore to keep this scale.
  painter.scale(canvas.scale, canvas.scale);
}

// Writes device pixels straight into the image with no painter; PaintSplashFace calls it before
// beginning its QPainter. The + 0.5 samples pixel centres, so device pixel 3 at scale 2 asks for
// design 1.75.
void FillField(Canvas& canvas, const std::function<QColor(double x, double y)>& colourAt) {
  for (int y = 0; y < canvas.image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(canvas.image.scanLine(y));
    for (int x = 0; x < canvas.image.width(); ++x) {
      // rgb() yields a fully opaque value, so any alpha from colourAt is dropped and the
      // premultiplied image needs no multiplying.
      row[x] = colourAt((x + 0.5) / canvas.scale, (y + 0.5) / canvas.scale).rgb();
    }
  }
}

bool LoadFonts() {
  for (const FaceFile& f : kFaceFiles) {
    // addApplicationFont returns -1 when a file cannot be loaded; the loop stops there, leaving
    // the faces before it registered.
    if (QFontDatabase::addApplicationFont(QString(kFontDir) + f.file) < 0) return false;
  }
  return true;
}

// Asks for the face by family name and bold flag from kFaceFiles; a fractional size is rounded, so
// 22.6 becomes 23.
QFont FontOf(Face face, double pixelSize) {
  for (const FaceFile& f : kFaceFiles) {
    if (f.face != face) continue;
    QFont font(f.family);
    // Pixel sizes keep the art free of the screen's dots per inch.
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setBold(f.bold);
    // Unhinted outlines keep their true shapes and so scale exactly with the painter transform;
    // CrispCaption turns hinting back on for its device-size copy.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
  }
  return {};
}

// Lays the text out at the origin, then moves it by the gap between centre and the ink box's
// centre: ink spanning x 1..41 and y -30..0 has centre (21, -15), so a centre of (100, 50) shifts
// it by (79, 65). A zero spacing leaves the font's own spacing unchanged.
QPainterPath TextPath(const QString& text, const QFont& font, QPointF centre,
                      double letterSpacing) {
  QFont spaced = font;
  if (letterSpacing != 0.0) spaced.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
  QPainterPath path;
  path.addText(0, 0, spaced, text);
  const QRectF ink = path.boundingRect();
  path.translate(centre - ink.center());
  return path;
}

// The area is grown by 2·radius on each side to hold the spread, then floored and ceiled to whole
// device pixels, with one extra pixel for the floored edge: radius 3 at scale 2 on an area from x
// 10 to 20 gives 4 to 26 in design pixels, device left 8 and width ceil(44) + 1 = 45.
void DrawBlurred(QPainter& painter, const Canvas& canvas, QRectF area, double radius,
                 const std::function<void(QPainter&)>& draw) {
  const QRectF grown = area.adjusted(-2 * radius, -2 * radius, 2 * radius, 2 * radius);
  const QRect device(static_cast<int>(std::floor(grown.left() * canvas.scale)),
                     static_cast<int>(std::floor(grown.top() * canvas.scale)),
                     static_cast<int>(std::ceil(grown.width() * canvas.scale)) + 1,
                     static_cast<int>(std::ceil(grown.height() * canvas.scale)) + 1);
  QImage layer(device.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    // Translating before scaling maps a design point p to p·scale minus the layer's device top
    // left, so the drawing lands in the layer where it would fall on the canvas.
    lp.translate(-device.topLeft());
    lp.scale(canvas.scale, canvas.scale);
    draw(lp);
  }
  // Radius converted to device pixels, since the blur works on the layer's own pixels.
  Blur(layer, radius * canvas.scale);
  painter.save();
  // The layer is already at device resolution and positioned in device coordinates, so the design
  // scale is dropped for this draw and restored afterwards.
  painter.resetTransform();
  painter.drawImage(device.topLeft(), layer);
  painter.restore();
}

// The glow layer strokes the outline 1.2·radius wide as well as filling it, so the halo starts
// beyond the edge before blurring. The rim stroke is twice rim wide and centred on the outline;
// the fill drawn last covers its inner half, leaving rim width outside.
void GlowFill(QPainter& painter, const Canvas& canvas, const QPainterPath& shape, QColor fill,
              QColor glow, double radius, double rim) {
  DrawBlurred(painter, canvas, shape.boundingRect(), radius, [&](QPainter& lp) {
    lp.setPen(QPen(glow, radius * 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    lp.setBrush(glow);
    lp.drawPath(shape);
  });
  if (rim > 0) {
    painter.save();
    painter.setPen(QPen(glow, rim * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.restore();
  }
  painter.fillPath(shape, fill);
}

void CrispCaption(QPainter& painter, const Canvas& canvas, const QString& text, const QFont& font,
                  QPointF centre, QColor ink, QColor halo, Upright upright, double haloWidth) {
  // Drawn in device pixels with a font of the device size, so the hinting fits the glyphs
  // to the grid the picture is stored in.
  QFont device = font;
  // Expects a font sized in pixels, as FontOf gives, and scales that size to device pixels: 11 at
  // scale 2 becomes 22.
  device.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * canvas.scale)));
  device.setHintingPreference(QFont::PreferFullHinting);
  QPainterPath outline;
  outline.addText(0, 0, device, text);
  const QRectF inkBox = outline.boundingRect();
  // Ink centres on the text's own box; CapitalLine uses the centre of an H in the same font, so
  // captions with or without descenders get the same upright offset.
  double middle = inkBox.center().y();
  switch (upright) {
    case Upright::Ink:
      break;
    case Upright::CapitalLine: {
      QPainterPath capital;
      capital.addText(0, 0, device, QStringLiteral("H"));
      middle = capital.boundingRect().center().y();
      break;
    }
  }
  const QPointF target = centre * canvas.scale - QPointF(inkBox.center().x(), middle);
  // Rounding the origin to whole device pixels puts the baseline and left edge on the pixel grid
  // that the full hinting assumed.
  const QPoint origin(static_cast<int>(std::lround(target.x())),
                      static_cast<int>(std::lround(target.y())));
  const double reach = haloWidth * canvas.scale;
  // Room for the halo around the ink box, plus two pixels of slack for the rounded origin.
  const int margin = static_cast<int>(std::ceil(reach)) + 2;
  const QRect area =
      inkBox.translated(origin).toAlignedRect().adjusted(-margin, -margin, margin, margin);
  QImage glyphs(area.size(), QImage::Format_ARGB32_Premultiplied);
  glyphs.fill(Qt::transparent);
  {
    QPainter gp(&glyphs);
    gp.setRenderHint(QPainter::TextAntialiasing);
    gp.setFont(device);
    // White pen: only this mask's alpha is read, as glyph coverage.
    gp.setPen(Qt::white);
    gp.drawText(origin - area.topLeft(), text);
  }
  const int w = area.width();
  const int h = area.height();
  auto coverage = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0.0;
    return qAlpha(reinterpret_cast<const QRgb*>(glyphs.constScanLine(y))[x]) / 255.0;
  };
  // A disc of radius `reach`: neighbours along the axes count fully, the diagonal ones
  // partly, which rounds the halo's corners.
  const int r = static_cast<int>(std::ceil(reach));
  // Left unfilled because the loop below writes every pixel.
  QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
    for (int x = 0; x < w; ++x) {
      double ring = 0;
      for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
          // With reach 1 (r = 1, a 3 × 3 neighbourhood) the weight is 1 at distances 0 and 1 and
          // about 0.59 on the diagonals at √2.
          const double weight = std::clamp(reach + 1.0 - std::hypot(dx, dy), 0.0, 1.0);
          // Maximum rather than sum, so the halo reaches full strength beside any solid glyph
          // pixel and never exceeds 1.
          ring = std::max(ring, coverage(x + dx, y + dy) * weight);
        }
      }
      const double a = coverage(x, y);
      // Scaling by 1 - a puts halo only where ink is not and keeps a + haloAlpha at most 1, a
      // valid premultiplied alpha, with each channel built as ink·a plus halo·haloAlpha.
      const double haloAlpha = ring * halo.alphaF() * (1 - a);
      auto channel = [&](double inkPart, double haloPart) {
        return static_cast<int>(std::lround(255 * (inkPart * a + haloPart * haloAlpha)));
      };
      row[x] = qRgba(channel(ink.redF(), halo.redF()), channel(ink.greenF(), halo.greenF()),
                     channel(ink.blueF(), halo.blueF()),
                     static_cast<int>(std::lround(255 * (a + haloAlpha))));
    }
  }
  painter.save();
  painter.resetTransform();
  painter.drawImage(area.topLeft(), layer);
  painter.restore();
}

void SoftShadow(QPainter& painter, const Canvas& canvas, const QPainterPath& shape, QPointF offset,
                QColor colour, double radius) {
  // Both the area and the shape are moved by offset, so the layer covers where the shadow lands
  // rather than the shape itself.
  DrawBlurred(painter, canvas, shape.boundingRect().translated(offset), radius,
              [&](QPainter& lp) { lp.fillPath(shape.translated(offset), colour); });
}

void GlossyOval(QPainter& painter, QRectF box, QColor body) {
  painter.save();
  painter.setPen(Qt::NoPen);
  // The gradient's centre sits 15% of the height below the middle, with a radius of 0.55 of the
  // width, so the brightest part is low in the oval.
  QRadialGradient fill(box.center() + QPointF(0, box.height() * 0.15), box.width() * 0.55);
  fill.setColorAt(0.0, body.lighter(118));
  fill.setColorAt(0.7, body);
  fill.setColorAt(1.0, body.darker(150));
  painter.setBrush(fill);
  painter.drawEllipse(box);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(body.darker(210), 0.8));
  // Inset 0.4 so the 0.8-wide rim stroke stays inside box.
  painter.drawEllipse(box.adjusted(0.4, 0.4, -0.4, -0.4));
  // The sheen: a flattened white ellipse on the upper half, fading downwards.
  const QRectF sheen(box.left() + box.width() * 0.14, box.top() + box.height() * 0.07,
                     box.width() * 0.72, box.height() * 0.46);
  QLinearGradient gloss(sheen.topLeft(), sheen.bottomLeft());
  gloss.setColorAt(0.0, QColor(255, 255, 255, 185));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 10));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gloss);
  painter.drawEllipse(sheen);
  painter.restore();
}

void BevelKey(QPainter& painter, QRectF face, double shadowDepth) {
  painter.save();
  painter.setPen(Qt::NoPen);
  const double r = 4.0;
  painter.setBrush(QColor(72, 72, 78));
  // Shadow first: the same rounded rectangle moved down by shadowDepth and half a pixel right,
  // mostly hidden by the face drawn over it.
  painter.drawRoundedRect(face.adjusted(0.5, shadowDepth, 0.5, shadowDepth), r, r);
  QLinearGradient bevel(face.topLeft(), face.bottomRight());
  bevel.setColorAt(0.0, QColor(252, 252, 252));
  bevel.setColorAt(0.5, QColor(206, 206, 210));
  bevel.setColorAt(1.0, QColor(118, 118, 124));
  painter.setBrush(bevel);
  painter.drawRoundedRect(face, r, r);
  // Inset more at the bottom (2.6) than at the top (2.0), which leaves a wider lower bevel; its
  // corner radius is r - 1.5 = 2.5.
  const QRectF top = face.adjusted(2.2, 2.0, -2.2, -2.6);
  QLinearGradient dome(top.topLeft(), top.bottomLeft());
  dome.setColorAt(0.0, QColor(238, 238, 240));
  dome.setColorAt(1.0, QColor(212, 212, 216));
  painter.setBrush(dome);
  painter.drawRoundedRect(top, r - 1.5, r - 1.5);
  painter.restore();
}

QColor Mix(QColor a, QColor b, double t) {
  // Clamped, so a t outside 0..1 gives an end colour. Each channel, alpha included, is
  // interpolated in floating point: (226, 28, 58) and (255, 160, 206) at 0.5 give about (240, 94,
  // 132).
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

}  // namespace quillix::paint
