#include "dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>

namespace quillix::platform {

bool QtDialogs::AskYesNo(QWidget* owner, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, kMessageTitle, text, QMessageBox::Yes | QMessageBox::No,
                  owner);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

void QtDialogs::ShowMessage(QWidget* owner, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, kMessageTitle, text, QMessageBox::Ok, owner);
  box.exec();
}

std::optional<QColor> QtDialogs::ChooseColour(QWidget* owner, const QColor& initial) {
  const QColor chosen = QColorDialog::getColor(initial, owner);
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

void QtProgramEnd::EndProgram() {
  // Hiding sends no close events, so no window's handler runs on the way out.
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  QCoreApplication::exit(0);
}

}  // namespace quillix::platform
