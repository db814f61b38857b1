// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// One whole run of the program as a user makes it, with the real dialogs and the real program
// end: start, Start, a hundred keys, Tips, About, Font, Quit answered Yes. Built with the
// sanitizers, LeakSanitizer then reports at exit every block the program failed to free.
#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "application.h"
#include "dialogs.h"
#include "face_table.h"
#include "program.h"
#include "soak_support.h"
#include "splash_table.h"
#include "window_test_support.h"

namespace quillix::soak {
namespace {

const QColor kChosenColour(200, 30, 60);

// Answers every modal dialog as soon as it is up: Yes or OK on message boxes, a colour on the
// colour chooser.
void AnswerDialog(QDialog& dialog, int& answered) {
  if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
    QAbstractButton* yes = box->button(QMessageBox::Yes);
    (yes ? yes : box->button(QMessageBox::Ok))->click();
    ++answered;
  } else if (auto* chooser = qobject_cast<QColorDialog*>(&dialog)) {
    chooser->setCurrentColor(kChosenColour);
    chooser->accept();
    ++answered;
  }
}

void PlayTheUser(Program& program, WindowInput& input) {
  input.Click(program.splash().form().windowHandle(), testing::PointOn(SplashAction::Start));
  MainWindow* main = program.main();
  if (!main) qFatal("Start opened no calculator window");
  QWindow* window = main->form().windowHandle();

  // Fifty clicks over every calculator key in turn, fifty typed characters.
  std::vector<const MainRow*> keys;
  for (const MainRow& row : face::FaceTable) {
    if (row.Key()) keys.push_back(&row);
  }
  for (int i = 0; i < 50; ++i) {
    const MainRow& key = *keys[static_cast<std::size_t>(i) % keys.size()];
    input.Click(window, testing::PointOn(face::FaceTable, key));
    const char typed = "0123456789."[i % 11];
    input.Key(window, typed == '.' ? Qt::Key_Period : Qt::Key_0 + (typed - '0'), Qt::NoModifier,
              QString(QChar(typed)));
  }
  for (MainAction action :
       {MainAction::Tips, MainAction::About, MainAction::Font, MainAction::Quit}) {
    input.Click(window, testing::PointOn(action));
  }
}

}  // namespace
}  // namespace quillix::soak

int main(int argc, char* argv[]) {
  using namespace quillix;
  QApplication app(argc, argv);
  SetUpApplication();

  platform::QtDialogs dialogs;
  platform::QtProgramEnd programEnd;
  Program program(dialogs, programEnd);
  program.ShowSplash();

  int answered = 0;
  testing::DialogWaiter waiter([&answered](QDialog& dialog, std::chrono::milliseconds) {
    soak::AnswerDialog(dialog, answered);
  });
  QTimer::singleShot(60'000, [] { qFatal("the run did not end within a minute"); });

  soak::WindowInput input;
  QTimer::singleShot(0, [&] { soak::PlayTheUser(program, input); });
  const int status = QApplication::exec();

  const MainWindow* main = program.main();
  const bool recoloured = main && main->digital().textColour() == soak::kChosenColour;
  std::printf("program ended with %d after %d answered dialogs; display '%s'%s\n", status, answered,
              main ? main->engine().display().text.c_str() : "", recoloured ? ", recoloured" : "");
  // At least the colour chooser and the quit question; Overflow may have come in between.
  return status == 0 && recoloured && answered >= 2 ? 0 : 1;
}
