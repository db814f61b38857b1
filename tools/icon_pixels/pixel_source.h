// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace quillix::icon_pixels {

// A C++ source that defines quillix::CalculatorIconPixels() (ui/calculator_icon_pixels.h)
// over the images in the order given, each in platform::IconPixels' layout (QImage's
// Format_ARGB32). `origin` names the files in the source's heading.
QByteArray PixelSource(const std::vector<QImage>& images, const QStringList& origin);

}  // namespace quillix::icon_pixels
