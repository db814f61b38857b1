#pragma once

#include <QFont>
#include <span>

#include "face_types.h"

namespace quillix {

// The button labels' font: the requested face and size where the machine has a face in
// which every caption fits its fixed rectangle; otherwise the candidate face whose largest
// fitting pixel size is largest.
QFont ButtonLabelFont(std::span<const ControlSpec> table);

// The window's default font, for the display and the panel texts: a small regular sans
// face in which every panel text, wrapped, fits its rectangle.
QFont FaceDefaultFont(std::span<const ControlSpec> table);

// Whether the caption of each button label of the table fits its rectangle in `font`.
bool ButtonCaptionsFit(std::span<const ControlSpec> table, const QFont& font);
// Whether each panel text of the table, wrapped, fits its rectangle in `font`.
bool PanelTextsFit(std::span<const ControlSpec> table, const QFont& font);

}  // namespace quillix
