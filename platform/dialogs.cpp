// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

#include "dialog_focus.h"
#include "form.h"

namespace quillix::platform {

namespace {

// Qt sizes a message box to its text and buttons; a short text such as "Overflow" leaves it
// narrower than a title bar needs for "Quillix" beside the window menu and the minimise,
// maximise and close buttons. An empty row as wide as that title bar widens the box.
void MakeRoomForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const QFontMetrics metrics(titleFont);
  const int button = std::max(32, 2 * metrics.height());
  const int width =
      metrics.horizontalAdvance(box.windowTitle()) + 4 * button + 2 * metrics.height();
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

bool QtDialogs::AskYesNo(QWidget* owner, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, kMessageTitle, text, QMessageBox::Yes | QMessageBox::No,
                  owner);
  box.setDefaultButton(QMessageBox::Yes);
  MakeRoomForTitle(box);
  KeepUnmaximised(box);
  // Anything but a clicked Yes is No: the No button, Escape, the close box, a box destroyed.
  RunModal(box);
  return box.clickedButton() == box.button(QMessageBox::Yes);
}

void QtDialogs::ShowMessage(QWidget* owner, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, kMessageTitle, text, QMessageBox::Ok, owner);
  MakeRoomForTitle(box);
  KeepUnmaximised(box);
  RunModal(box);
}

std::optional<QColor> QtDialogs::ChooseColour(QWidget* owner, const QColor& initial) {
  QColorDialog chooser(initial, owner);
  if (RunModal(chooser) != QDialog::Accepted) return std::nullopt;
  return chooser.selectedColor();
}

void QtProgramEnd::EndProgram() {
  // Hiding sends no close events, so no window's handler runs on the way out.
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  QCoreApplication::exit(0);
}

}  // namespace quillix::platform
