#pragma once

#include <QString>
#include <string_view>

#include "face_types.h"
#include "qt_conversions.h"

namespace quillix {

// Resource paths of the pictures and icons under ui/assets, compiled into the program.
QString PicturePath(std::string_view asset);
QString IconPath(std::string_view asset);
// The icon file a mouse pointer is made from; empty for the standard arrow.
QString PointerIconPath(PointerShape pointer);

}  // namespace quillix
