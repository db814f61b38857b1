// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QObject>
#include <QSize>
#include <memory>
#include <span>
#include <string_view>

#include "face_controls.h"
#include "form.h"
#include "pressed_keys.h"
#include "qt_conversions.h"

namespace quillix {

// What a window is called: the caption its table gives, and the names it has for the program
// and for assistive technology (the caption says only Form1).
struct WindowNames {
  std::string_view caption;
  const char* objectName;
  const char* accessibleName;
};

// A window's form and the controls of its table, each press on a hotspot shown on the
// pictures under it. The window connects each acting control to its own handler, one typed
// connection per control.
template <class WindowAction>
struct WindowFace {
  using Row = ControlRow<WindowAction>;

  WindowFace(QSize clientArea, const WindowNames& names, const QIcon& icon,
             std::span<const Row> table, std::span<const Rect> readingAreas)
      : form(std::make_unique<platform::Form>(clientArea, ToQString(names.caption), icon)) {
    form->setObjectName(names.objectName);
    form->setAccessibleName(QString::fromUtf8(names.accessibleName));
    controls = std::make_unique<FaceControls<WindowAction>>(*form, table, readingAreas);
    ShowPressesOnPictures(*controls);
  }

  std::unique_ptr<platform::Form> form;
  std::unique_ptr<FaceControls<WindowAction>> controls;
};

}  // namespace quillix
