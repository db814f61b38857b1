// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

namespace quillix::paint {

// Writes `image` as a baseline JPEG without chroma subsampling: the faces carry small
// coloured lettering (blue on red) that the usual halved colour resolution smears.
bool WriteJpeg(const QImage& image, const QString& path, int quality);

}  // namespace quillix::paint
