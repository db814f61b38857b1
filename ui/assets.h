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
// The calculator window's icon: MainIcon, its 32-pixel design in 16 colours, with the same
// design painted at 16, 48 and 64 pixels for title bars and task switchers. Larger sizes are
// the installed hicolor icons, which docks find through the desktop entry.
QIcon CalculatorIcon();

}  // namespace quillix
