// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// One function per picture. `scale` is the device pixel ratio the picture is painted for;
// icon painters take the edge length in pixels instead.
namespace quillix::paint {

QImage PaintMainFace(double scale);
QImage PaintSplashFace(double scale);
QImage PaintAboutPanel(double scale);
QImage PaintTipPanel(double scale);
QImage PaintMakerLogo(double scale);

QImage PaintMainIcon(int size);
QImage PaintHandCursor(int size);
QImage PaintGloveCursor(int size);

}  // namespace quillix::paint
