// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "assets.h"

#include "calculator_icon_pixels.h"
#include "pictures.h"

namespace quillix {

namespace {
QString AssetPath(std::string_view asset, const char* extension) {
  return QStringLiteral(":/assets/") + ToQString(asset) + extension;
}
}  // namespace

QString PicturePath(std::string_view asset) { return AssetPath(asset, ".jpg"); }
QString IconPath(std::string_view asset) { return AssetPath(asset, ".ico"); }

QString PointerIconPath(PointerShape pointer) {
  switch (pointer) {
    case PointerShape::Arrow:
      return {};
    case PointerShape::Hand:
      return IconPath("HandCursor");
    case PointerShape::Glove:
      return IconPath("GloveCursor");
  }
  return {};
}

QIcon CalculatorIcon() {
  // Qt sends every image of a window icon to the X server before the window maps. The images
  // are compiled in as pixels: decoding MainIcon and three PNGs on each Start cost 2.3 M
  // instructions, loading the ICO plugin included. Docks and launchers that want sizes above
  // 64 pixels take them from the hicolor icons that the desktop entry names.
  return platform::IconFromPixels(CalculatorIconPixels());
}

}  // namespace quillix
