// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "assets.h"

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
  const auto painted = [](int size) {
    return QStringLiteral(":/assets/icons/quillix-%1.png").arg(size);
  };
  // Qt decodes every image of a window icon and sends each to the X server before the window
  // maps. Up to 64 pixels that is about 2.5 M instructions; the 128 and 256 pixel paintings
  // would add 12 M more, some 7 ms, to every Start. Docks and launchers that want them take
  // them from the hicolor icons that the desktop entry names.
  return platform::IconFromFiles({IconPath("MainIcon"), painted(16), painted(48), painted(64)});
}

}  // namespace quillix
