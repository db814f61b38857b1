// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include <QLinearGradient>
#include <QTransform>
#include <algorithm>
#include <cstdlib>

#include "paint_kit.h"
#include "painters.h"

namespace quillix::paint {

namespace {

// Icons are designed on a 32-unit square and painted at any size from the same shapes.
constexpr double kDesign = 32.0;

QImage BlankIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void UseIconUnits(QPainter& p, int size) {
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / kDesign, size / kDesign);
}

// A pen of about one device pixel at small sizes, growing gently with the icon.
QPen OutlinePen(QColor colour, int size, double designWidth = 1.0) {
  QPen pen(colour, std::max(designWidth, kDesign / size), Qt::SolidLine, Qt::RoundCap,
           Qt::RoundJoin);
  return pen;
}

void PaintCalculator(QPainter& p, int size) {
  const QRectF body(3.5, 4.5, 13, 24);
  QLinearGradient grey(body.topLeft(), body.bottomRight());
  grey.setColorAt(0.0, QColor(225, 225, 225));
  grey.setColorAt(1.0, QColor(150, 150, 150));
  p.setPen(OutlinePen(QColor(40, 40, 40), size, 0.8));
  p.setBrush(grey);
  p.drawRoundedRect(body, 2, 2);
  p.setPen(Qt::NoPen);
  // Whole design units, so that at 32 pixels the display and keys fall on the pixel grid.
  p.setBrush(QColor(0, 120, 110));
  p.drawRect(QRectF(5, 7, 10, 5));
  p.setBrush(QColor(200, 255, 200));
  if (size >= 48) p.drawRect(QRectF(9.5, 8, 4, 2.5));
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 3; ++col) {
      const bool equals = row == 3 && col == 2;
      p.setBrush(equals ? QColor(220, 0, 0) : QColor(85, 85, 92));
      p.drawRoundedRect(QRectF(5 + col * 4, 14 + row * 3, 2, 2), 0.4, 0.4);
    }
  }
}

// The red shape beside the calculator: a quill pen standing on its nib.
void PaintQuill(QPainter& p, int size) {
  QPainterPath vane;
  vane.moveTo(18.5, 28.5);
  vane.cubicTo(18.0, 18.0, 22.0, 8.0, 29.5, 2.5);
  vane.cubicTo(29.0, 10.0, 26.0, 20.0, 18.5, 28.5);
  QLinearGradient red(QPointF(18, 28), QPointF(30, 3));
  red.setColorAt(0.0, QColor(170, 0, 0));
  red.setColorAt(0.5, QColor(255, 20, 20));
  red.setColorAt(1.0, QColor(255, 60, 60));
  p.setPen(OutlinePen(QColor(110, 0, 0), size, 0.7));
  p.setBrush(red);
  p.drawPath(vane);
  p.setPen(OutlinePen(QColor(255, 255, 255), size, 0.6));
  p.drawLine(QPointF(19.5, 26.5), QPointF(27.5, 6.5));
}

void PaintMainIconDesign(QPainter& p, int size) {
  const QRectF ground(0.5, 0.5, 31, 31);
  QLinearGradient sky(ground.topLeft(), ground.bottomRight());
  sky.setColorAt(0.0, QColor(20, 30, 240));
  sky.setColorAt(0.42, QColor(40, 20, 240));
  sky.setColorAt(0.58, QColor(230, 20, 230));
  sky.setColorAt(1.0, QColor(255, 40, 255));
  p.setPen(Qt::NoPen);
  p.setBrush(sky);
  p.drawRoundedRect(ground, 4, 4);
  PaintCalculator(p, size);
  PaintQuill(p, size);
}

// A hand pointing up with its index finger; the other fingers are curled into the palm.
QPainterPath HandOutline() {
  QPainterPath hand;
  hand.addRoundedRect(QRectF(10.5, 0.8, 5.6, 17), 2.8, 2.8);
  QPainterPath palm;
  palm.addRoundedRect(QRectF(8.5, 12.5, 17.5, 14.5), 4, 4);
  hand = hand.united(palm);
  const double fingerLeft[] = {16.1, 19.5, 22.8};
  const double fingerTop[] = {11.8, 12.8, 14.4};
  for (int i = 0; i < 3; ++i) {
    QPainterPath finger;
    finger.addRoundedRect(QRectF(fingerLeft[i], fingerTop[i], 3.4, 9), 1.7, 1.7);
    hand = hand.united(finger);
  }
  QPainterPath thumb;
  thumb.addEllipse(QPointF(0, 0), 2.8, 5.0);
  hand = hand.united(QTransform().translate(8.4, 18.0).rotate(-35).map(thumb));
  QPainterPath wrist;
  wrist.addRect(QRectF(11, 25, 13, 6.4));
  return hand.united(wrist).simplified();
}

// The cursors are drawn without antialiasing: in 16 colours a blended edge turns into a
// patchy mix of olive and grey, where a pointer wants one clean dark line round it.
void PaintHand(QPainter& p, int size, QColor skin, QColor creases) {
  p.setRenderHint(QPainter::Antialiasing, false);
  // Skin out to where the outline used to run; OutlineSilhouette then blackens the edge.
  p.setPen(OutlinePen(skin, size));
  p.setBrush(skin);
  p.drawPath(HandOutline());
  p.setPen(OutlinePen(creases, size));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(19.5, 13.6), QPointF(19.5, 19.5));
  p.drawLine(QPointF(22.8, 14.8), QPointF(22.8, 20.2));
  QPainterPath tips;
  tips.moveTo(16.5, 19.5);
  tips.quadTo(20.5, 21.2, 25.5, 20.2);
  p.drawPath(tips);
  p.drawLine(QPointF(10.5, 21.5), QPointF(13.5, 22.5));
}

// Turns every painted pixel within `width` steps along rows and columns of the transparent
// ground (or the image's edge) into `colour`: an outline that follows the shape exactly, as
// thick at 64 pixels, relative to the hand, as at 32.
void OutlineSilhouette(QImage& image, QColor colour, int width) {
  const QImage shape = image.copy();
  const int n = image.width();
  auto clear = [&](int x, int y) {
    return x < 0 || y < 0 || x >= n || y >= n || qAlpha(shape.pixel(x, y)) < 128;
  };
  auto nearGround = [&](int x, int y) {
    for (int dy = -width; dy <= width; ++dy) {
      for (int dx = -width; dx <= width; ++dx) {
        if (std::abs(dx) + std::abs(dy) <= width && clear(x + dx, y + dy)) return true;
      }
    }
    return false;
  };
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      if (!clear(x, y) && nearGround(x, y)) image.setPixel(x, y, colour.rgba());
    }
  }
}

int OutlineWidth(int size) { return std::max(1, size / 32); }

}  // namespace

QImage PaintMainIcon(int size) {
  QImage image = BlankIcon(size);
  QPainter p(&image);
  UseIconUnits(p, size);
  PaintMainIconDesign(p, size);
  return image;
}

QImage PaintHandCursor(int size) {
  QImage image = BlankIcon(size);
  QPainter p(&image);
  UseIconUnits(p, size);
  PaintHand(p, size, QColor(255, 255, 0), QColor(128, 128, 0));
  p.end();
  OutlineSilhouette(image, Qt::black, OutlineWidth(size));
  return image;
}

QImage PaintGloveCursor(int size) {
  QImage image = BlankIcon(size);
  QPainter p(&image);
  UseIconUnits(p, size);
  PaintHand(p, size, Qt::white, QColor(128, 128, 128));
  const QRectF cuff(10, 25, 15, 6.5);
  p.setPen(OutlinePen(Qt::black, size));
  p.setBrush(QColor(0, 255, 255));
  p.drawRect(cuff);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 150, 150));
  p.drawRect(QRectF(cuff.left() + 0.5, cuff.top() + 3.5, cuff.width() - 1, 2.5));
  p.end();
  OutlineSilhouette(image, Qt::black, OutlineWidth(size));
  return image;
}

}  // namespace quillix::paint
