#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "display.h"
#include "face_types.h"

namespace quillix {

// Resource paths of the pictures and icons under ui/assets, compiled into the program.
QString PicturePath(std::string_view asset);
QString IconPath(std::string_view asset);
// The icon file a mouse pointer is made from; empty for the standard arrow.
QString PointerIconPath(PointerShape pointer);

inline QColor ToQColor(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }
inline Rgb ToRgb(const QColor& colour) {
  return Rgb{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
             static_cast<std::uint8_t>(colour.blue())};
}
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace quillix
