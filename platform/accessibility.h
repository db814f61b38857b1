#pragma once

class QString;
class QWidget;

namespace quillix::platform {

// Registers how forms and their controls present themselves to assistive technology
// (AT-SPI on Linux): a form is a window whose children are only the controls worth
// announcing; an acting control is a push button whose Press action clicks it; a text label
// offers its text; pictures and other decorations stay out of the tree. Call once, before
// the first window is shown.
void InstallAccessibility();

// Tells assistive technology that a label's text changed from `before` to `after`.
void NotifyTextChanged(QWidget* label, const QString& before, const QString& after);

}  // namespace quillix::platform
