// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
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
// The calculator window's icon, MainIcon and its design painted at 16, 48 and 64 pixels, from
// pixels compiled in (docs/startup.md, "The window icon, compiled in as pixels").
QIcon CalculatorIcon();

}  // namespace quillix
