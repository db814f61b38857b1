// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "assets.h"

#include "calculator_icon_pixels.h"
#include "window_icon.h"

namespace quillix {

namespace {
// Builds a path into the compiled-in resources from the asset name and extension; for example,
// "HandCursor" with ".ico" gives ":/assets/HandCursor.ico".
QString AssetPath(std::string_view asset, const char* extension) {
  return QStringLiteral(":/assets/") + ToQString(asset) + extension;
}
}  // namespace

QString PicturePath(std::string_view asset) { return AssetPath(asset, ".jpg"); }
QString IconPath(std::string_view asset) { return AssetPath(asset, ".ico"); }

// The arrow gets an empty path, which stands for the standard pointer. The return after the switch
// covers a value outside the three shapes.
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

QIcon CalculatorIcon() { return platform::IconFromPixels(CalculatorIconPixels()); }

}  // namespace quillix
