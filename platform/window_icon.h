// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <cstdint>
#include <span>

namespace quillix::platform {

// One image of a window icon, prepared when the program was built: width * height words
// 0xAARRGGBB (alpha not premultiplied, QImage's Format_ARGB32), the top row first.
struct IconPixels {
  int width = 0;
  int height = 0;
  const std::uint32_t* argb = nullptr;
};

// A window icon of one design at several sizes, over pixels that outlive the program's
// windows; nothing is decoded (why: docs/startup.md, "The window icon, compiled in as pixels").
QIcon IconFromPixels(std::span<const IconPixels> images);

}  // namespace quillix::platform
