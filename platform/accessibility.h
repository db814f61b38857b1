// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace quillix::platform {

class Control;
class LabelControl;

// How assistive technology presents a control.
enum class AccessibleKind {
  Decoration,  // left out: pictures, and controls that neither act nor say anything
  PushButton,  // acts when clicked, named by its accessible name
  Text,        // a label whose text is read
};

// Registers how forms and their controls present themselves to assistive technology
// (AT-SPI on Linux): a form is a window whose children are only the controls worth
// announcing; an acting control is a push button whose Press action clicks it; a text label
// offers its text; pictures and other decorations stay out of the tree. Call once, before
// the first window is shown.
void InstallAccessibility();

// Presents `control`, a child of its form, as `kind`; a control never presented is a
// decoration. Call it when the control is made, before it is named, shown or asked about:
// its accessible interface is chosen once, by this kind, when assistive technology first asks
// for it. What is told of a window's controls (their kinds, offers, stand-ins and the places
// of their reading lines) is held by the window, and goes with it. A push button is read in
// the lines of `readingBlock`: a window's blocks are read in the order of their numbers
// (reading_lines.h), laid out again after a control of that window is presented.
void Present(Control& control, AccessibleKind kind, int readingBlock = 0);

// Whether assistive technology is offered the control now. A control that does something only
// in some states (an Exit hotspot while no panel shows) is withheld meanwhile: it is not
// among its window's children, takes no room and offers no text or action.
void SetOffered(Control& control, bool offered);

// What assistive technology reads in place of a text label's text while it shows none: when
// its text is empty, and while it is dark (LabelControl::SetDark). Each stand-in is spread
// across the label at the height a text is drawn.
void SetStandIns(LabelControl& label, const QString& whenEmpty, const QString& whenDark);

}  // namespace quillix::platform
