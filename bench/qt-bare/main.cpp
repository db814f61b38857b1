// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The floor for a Qt 6 Widgets program: one window showing one 600 x 400 JPEG,
// decoded when the program starts, as Quillix's splash window does.
#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel picture;
  picture.setPixmap(QPixmap(QStringLiteral(":/picture.jpg")));
  picture.show();
  return app.exec();
}
