// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// Renders the windows, offscreen, to the PNG pictures of the documentation:
//   quillix_screenshots <folder>                     plain density
//   QT_SCALE_FACTOR=2 quillix_screenshots <folder>   double density (main-window@2x.png)
//   QT_SCALE_FACTOR=1.25 quillix_screenshots <folder> --series
//                                                    every shot, named with the ratio
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QTest>
#include <QWindow>
#include <cstdio>

#include "application.h"
#include "dialogs.h"
#include "face_lookup.h"
#include "face_table.h"
#include "program.h"
#include "splash_table.h"

namespace {

// Answers every question No and every colour chooser with nothing: the pictures never end
// the program or block on a dialog.
class SilentDialogs final : public quillix::platform::Dialogs {
 public:
  bool AskYesNo(QWidget*, const QString&) override { return false; }
  void ShowMessage(QWidget*, const QString&) override {}
  std::optional<QColor> ChooseColour(QWidget*, const QColor&) override { return std::nullopt; }
};

class NoProgramEnd final : public quillix::platform::ProgramEnd {
 public:
  void EndProgram() override {}
};

void ClickAt(QWidget& form, QPoint point) {
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, point);
}

// Where a click reaches the calculator window's control of a key or an action.
template <class Action>
QPoint PointOn(Action action) {
  using quillix::face::FaceTable;
  const auto point = quillix::ClickPointAtStart(FaceTable, quillix::RowFor(FaceTable, action));
  if (!point) qFatal("a control takes no clicks");
  return {point->x, point->y};
}

bool Save(QWidget& form, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  if (!form.grab().save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  quillix::SetUpApplication();
  const bool series = argc == 3 && QString::fromLocal8Bit(argv[2]) == "--series";
  if (argc != 2 && !series) {
    std::fprintf(stderr, "usage: %s <output folder> [--series]\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));

  SilentDialogs dialogs;
  NoProgramEnd programEnd;
  quillix::Program program(dialogs, programEnd);
  program.ShowSplash();
  QWidget& splash = program.splash().form();
  if (!QTest::qWaitForWindowExposed(&splash)) return 1;
  const qreal ratio = splash.devicePixelRatioF();
  const bool dense = ratio >= 1.5;
  // In a series every shot is named with the ratio in percent (main-125.png); otherwise the
  // pictures of the README at 1, and main-window@2x.png alone from 1.5 up.
  const auto named = [&](const char* shot) {
    return QString("%1-%2.png").arg(shot).arg(qRound(ratio * 100));
  };
  bool ok = true;
  if (series) ok &= Save(splash, folder, named("splash"));
  if (!series && !dense) ok &= Save(splash, folder, "splash.png");

  using quillix::splash::SplashTable;
  const auto start = quillix::ClickPointAtStart(
      SplashTable, quillix::RowFor(SplashTable, quillix::SplashAction::Start));
  ClickAt(splash, {start->x, start->y});
  QWidget& main = program.main()->form();
  if (!QTest::qWaitForWindowExposed(&main)) return 1;
  if (!series && dense) return Save(main, folder, "main-window@2x.png") ? 0 : 1;
  ok &= Save(main, folder, series ? named("main") : QString("main-window.png"));
  const auto& onOff = program.main()->controls().Of(
      quillix::RowFor(quillix::face::FaceTable, quillix::KeyId::OnOff));
  const QFont buttonFont =
      qobject_cast<const quillix::platform::LabelControl*>(&onOff)->DrawnFont();
  std::printf("window font: %s %dpx; button font: %s %dpx bold\n",
              qPrintable(QFontInfo(main.font()).family()), QFontInfo(main.font()).pixelSize(),
              qPrintable(QFontInfo(buttonFont).family()), QFontInfo(buttonFont).pixelSize());

  using enum quillix::KeyId;
  for (quillix::KeyId key : {Digit1, Digit2, Point, Digit5, Multiply, Digit4, Equals}) {
    ClickAt(main, PointOn(key));
  }
  if (!series) ok &= Save(main, folder, "main-result.png");
  if (series) {
    // x^y held down: the oval darkens in its own outline. Released off the key, no click.
    QTest::mousePress(main.windowHandle(), Qt::LeftButton, {}, PointOn(Power));
    ok &= Save(main, folder, named("main-held"));
    QTest::mouseRelease(main.windowHandle(), Qt::LeftButton, {}, {2, 2});
  }
  ClickAt(main, PointOn(quillix::MainAction::Tips));
  ok &= Save(main, folder, series ? named("tip-panel") : QString("tip-panel.png"));
  ClickAt(main, PointOn(quillix::MainAction::About));
  ok &= Save(main, folder, series ? named("about-panel") : QString("about-panel.png"));
  return ok ? 0 : 1;
}
