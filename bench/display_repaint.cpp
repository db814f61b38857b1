// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// Cost of showing a display text of megabytes in the calculator window: setting the text of
// `digital` (which lays out what can show of it) and one repaint of the label. Both must stay
// about a millisecond however long the text is.
//
//   display_repaint_bench [largest length in MiB, default 5]
//
// It runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "application.h"
#include "dialogs.h"
#include "face_table.h"
#include "main_window.h"

namespace {

QString Digits(qsizetype count) {
  QString text(count, QChar(u'0'));
  for (qsizetype i = 0; i < count; ++i) text[i] = QChar(u'0' + static_cast<char16_t>(i % 10));
  return text;
}

double Milliseconds(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace quillix;
  const long largestMiB = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 5;
  if (largestMiB < 1) {
    std::fprintf(stderr, "usage: %s [largest length in MiB, at least 1]\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpApplication();
  platform::QtDialogs dialogs;  // no key is pressed, so nothing asks
  platform::QtProgramEnd end;
  MainWindow main(dialogs, end);
  main.Show();
  if (!QTest::qWaitForWindowExposed(&main.form())) {
    std::fprintf(stderr, "the calculator window did not show\n");
    return 1;
  }
  platform::LabelControl& digital = main.digital();

  std::printf("%12s %14s %14s   (median of 5, ms)\n", "characters", "set text", "repaint");
  for (long mib = 1; mib <= largestMiB; mib = mib < 5 && largestMiB >= 5 ? 5 : mib * 2) {
    const qsizetype size = qsizetype{mib} << 20;
    std::vector<double> setting;
    std::vector<double> painting;
    for (int round = 0; round < 5; ++round) {
      const QString text = Digits(size) + QString::number(round);  // a new text every round
      QElapsedTimer timer;
      timer.start();
      digital.SetText(text);
      setting.push_back(Milliseconds(timer));
      timer.restart();
      const QPixmap shown = digital.grab();
      painting.push_back(Milliseconds(timer));
      if (shown.isNull()) {
        std::fprintf(stderr, "the display painted nothing\n");
        return 1;
      }
    }
    std::printf("%12lld %14.2f %14.2f\n", static_cast<long long>(size), Median(setting),
                Median(painting));
  }
  return 0;
}
