// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

// Drawing helpers shared by the pictures: every picture is drawn in design pixels and
// rendered at a device scale (1 or 2), so the @2x pictures are painted, not enlarged.
namespace quillix::paint {

struct Canvas {
  QImage image;
  QSize design;  // size in design pixels
  double scale = 1.0;
};

Canvas MakeCanvas(QSize design, double scale);

// Prepares `painter` (already begun on the canvas image) for drawing in design pixels.
void UseDesignPixels(QPainter& painter, const Canvas& canvas);

// Sets every pixel from `colourAt(x, y)`, with x and y in design pixels (pixel centres).
void FillField(Canvas& canvas, const std::function<QColor(double x, double y)>& colourAt);

enum class Face { Sans, SansBold, Serif, SerifBold };
// Loads the DejaVu faces from their files so that the pictures never depend on which
// fonts fontconfig would have substituted. Returns false if a file is missing.
bool LoadFonts();
QFont FontOf(Face face, double pixelSize);

// The outline of `text`, centred on `centre` by its ink (not its line box), so that a
// caption sits in the middle of its key whatever its letters.
QPainterPath TextPath(const QString& text, const QFont& font, QPointF centre,
                      double letterSpacing = 0.0);

// Draws `draw` into a transparent layer covering `area`, blurs it by `radius` design
// pixels and lays it over the picture.
void DrawBlurred(QPainter& painter, const Canvas& canvas, QRectF area, double radius,
                 const std::function<void(QPainter&)>& draw);

// Fills `shape` with `fill` over a soft halo of `glow` reaching `radius` design pixels;
// a non-zero `rim` also draws a crisp edge of that width in the glow's colour, which keeps
// small lettering readable on a busy ground.
void GlowFill(QPainter& painter, const Canvas& canvas, const QPainterPath& shape, QColor fill,
              QColor glow, double radius, double rim = 0.0);

// How CrispCaption centres its lettering upright: by the ink, or as if the text were
// capitals, so that captions of one row share a baseline whatever their letters.
enum class Upright { Ink, CapitalLine };

// Small lettering that stays sharp at 1x: hinted glyphs on whole device pixels (baseline
// and left edge), centred on `centre` across by their ink, ringed by a crisp `halo` about
// `haloWidth` design pixels wide. The halo is grown from the glyphs pixel by pixel rather
// than blurred, so it separates the ink from a busy ground without smearing into it.
void CrispCaption(QPainter& painter, const Canvas& canvas, const QString& text, const QFont& font,
                  QPointF centre, QColor ink, QColor halo, Upright upright, double haloWidth = 1.0);

// A soft shadow of `shape`, moved by `offset`.
void SoftShadow(QPainter& painter, const Canvas& canvas, const QPainterPath& shape, QPointF offset,
                QColor colour, double radius);

// A glossy oval: a saturated body with a darker rim and a white sheen on its upper half.
void GlossyOval(QPainter& painter, QRectF box, QColor body);

// A raised grey key: bevelled edges, a face slightly domed by its gradient, and a dark
// shadow of `shadowDepth` pixels under its lower edge.
void BevelKey(QPainter& painter, QRectF face, double shadowDepth);

// Blends two colours; t = 0 gives a, t = 1 gives b.
QColor Mix(QColor a, QColor b, double t);

}  // namespace quillix::paint
