// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// Every window and panel as drawn, against the pictures kept in tests/golden/: the splash
// window, the calculator empty and with a result, each tip, the About panel and the quit
// question. This program runs once at a device pixel ratio of 1 and once at 2 (ctest's
// "Ratio2/" tests); the kept pictures are named for the ratio (main@1x.png, main@2x.png).
//
// Text is drawn by the release's FreeType and Qt, which place and shade glyphs each their own
// way: the kept pictures are Debian 12's, and where another release draws a picture otherwise,
// its own lies in a folder named for it (tests/golden/debian-13/), compared as strictly.
//
// When a picture differs, the picture drawn now and a map of the differing pixels are written
// beside the test program (golden-diff/), and the failure names them. QUILLIX_ACCEPT=1
// (scripts/goldens --accept) writes the pictures drawn now over the kept ones instead.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QSysInfo>
#include <QTest>

#include "main_window.h"
#include "program.h"
#include "program_on_splash.h"
#include "window_test_support.h"

namespace quillix {
namespace {

// Font rasterisation may move a glyph's edge pixels by a few levels between FreeType builds;
// it leaves most pixels alone. A pixel counts as different when a channel is off by more than
// kChannelSlack, and a picture as different when more than kPixelSlack pixels are (at a ratio
// of 2, four times as many). Two runs here draw the same pixels; moving the About panel's logo
// one pixel changes several hundred of them, a wrong picture thousands.
constexpr int kChannelSlack = 24;
constexpr int kPixelSlack = 40;

int Ratio() { return qRound(qApp->devicePixelRatio()); }

// The folder of this release's own pictures, or none on the release the common ones are of.
QString ReleaseFolder() {
  const QString release = QSysInfo::productType() + QLatin1Char('-') + QSysInfo::productVersion();
  return release == QLatin1String("debian-12") ? QString() : release;
}

// Where the picture to compare with is kept, and where QUILLIX_ACCEPT writes one.
struct Kept {
  QString compared;
  QString accepted;
};

Kept KeptPaths(const QString& name) {
  const QString file = QStringLiteral("%1@%2x.png").arg(name).arg(Ratio());
  const QDir common(QStringLiteral(QUILLIX_GOLDEN_DIR));
  const QString folder = ReleaseFolder();
  if (folder.isEmpty()) return {common.filePath(file), common.filePath(file)};
  const QString own = common.filePath(folder + QLatin1Char('/') + file);
  return {QFileInfo::exists(own) ? own : common.filePath(file), own};
}

// The pixels of `drawn` that differ from `kept` by more than the slack, as a map: red where
// they differ, the kept picture faded elsewhere.
int Differing(const QImage& drawn, const QImage& kept, QImage* map) {
  *map = QImage(kept.size(), QImage::Format_RGB32);
  int differing = 0;
  for (int y = 0; y < kept.height(); ++y) {
    for (int x = 0; x < kept.width(); ++x) {
      const QRgb a = drawn.pixel(x, y), b = kept.pixel(x, y);
      const bool off = std::abs(qRed(a) - qRed(b)) > kChannelSlack ||
                       std::abs(qGreen(a) - qGreen(b)) > kChannelSlack ||
                       std::abs(qBlue(a) - qBlue(b)) > kChannelSlack;
      differing += off ? 1 : 0;
      const int faded = 160 + qGray(b) * 95 / 255;
      map->setPixel(x, y, off ? qRgb(255, 0, 0) : qRgb(faded, faded, faded));
    }
  }
  return differing;
}

void ExpectLooksAsKept(const QPixmap& grabbed, const QString& name) {
  const QImage drawn = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
  const Kept paths = KeptPaths(name);
  const QString& keptPath = paths.compared;
  const QImage kept = QImage(keptPath).convertToFormat(QImage::Format_RGB32);
  const bool accept = qEnvironmentVariable("QUILLIX_ACCEPT") == QLatin1String("1");
  QImage map;
  const bool same = !kept.isNull() && kept.size() == drawn.size() &&
                    Differing(drawn, kept, &map) <= kPixelSlack * Ratio() * Ratio();
  if (accept) {
    if (!same) {
      QDir().mkpath(QFileInfo(paths.accepted).path());
      ASSERT_TRUE(drawn.save(paths.accepted, "PNG", 0)) << paths.accepted.toStdString();
      std::printf("accepted %s\n", qPrintable(paths.accepted));
    }
    return;
  }
  if (same) return;
  const QDir out(QStringLiteral(QUILLIX_GOLDEN_OUT));
  out.mkpath(".");
  const QString stem = QFileInfo(keptPath).completeBaseName();
  const QString drawnPath = out.filePath(stem + ".drawn.png");
  drawn.save(drawnPath);
  if (kept.isNull()) {
    ADD_FAILURE() << "no kept picture " << keptPath.toStdString()
                  << "; drawn now: " << drawnPath.toStdString();
    return;
  }
  if (kept.size() != drawn.size()) {
    ADD_FAILURE() << name.toStdString() << " is drawn " << drawn.width() << " x " << drawn.height()
                  << ", kept " << kept.width() << " x " << kept.height()
                  << "; drawn now: " << drawnPath.toStdString();
    return;
  }
  const int differing = Differing(drawn, kept, &map);
  const QString mapPath = out.filePath(stem + ".differing.png");
  map.save(mapPath);
  ADD_FAILURE() << differing << " pixels of " << name.toStdString() << " differ from "
                << keptPath.toStdString() << " (at most " << kPixelSlack * Ratio() * Ratio()
                << " may)\n  drawn now: " << drawnPath.toStdString()
                << "\n  where (red): " << mapPath.toStdString();
}

class GoldenPictures : public testing::ProgramOnSplash {};

// The whole splash window and calculator at a ratio of 1. At 2, where a whole window is half
// a megabyte of picture, the parts with every kind of drawing the density changes: the
// buttons, the display, the button labels and the scientific keys. The rest of each face is
// its @2x picture, which ui_ratio2_tests compare with the file.
QRect WholeOrPart(const QWidget& window, QRect part) { return Ratio() == 1 ? window.rect() : part; }

TEST_F(GoldenPictures, SplashWindow) {
  QWidget& splash = program_.splash().form();
  ExpectLooksAsKept(splash.grab(WholeOrPart(splash, {150, 330, 300, 66})), "splash");
}

TEST_F(GoldenPictures, CalculatorEmptyAndWithAResult) {
  QWidget& main = StartCalculator();
  ExpectLooksAsKept(main.grab(WholeOrPart(main, {192, 48, 200, 150})), "main");
  QTest::keyClicks(&main, "22");
  testing::ClickAt(main, testing::PointOn(KeyId::Divide));
  QTest::keyClicks(&main, "7");
  testing::ClickAt(main, testing::PointOn(KeyId::Equals));
  // The display and the button strip under it; the rest is as on the empty calculator.
  ExpectLooksAsKept(main.grab(QRect(192, 48, 200, 68)), "main-result");
}

TEST_F(GoldenPictures, TipsAndAboutPanels) {
  QWidget& main = StartCalculator();
  const QRect panel(400, 8, 185, 379);
  for (const char* tip : {"tip-1", "tip-2", "tip-3"}) {
    testing::ClickAt(main, testing::PointOn(MainAction::Tips));
    ExpectLooksAsKept(main.grab(panel), tip);
  }
  testing::ClickAt(main, testing::PointOn(MainAction::About));
  ExpectLooksAsKept(main.grab(panel), "about");
}

TEST(GoldenPicturesOfDialogs, QuitQuestion) {
  platform::QtDialogs dialogs;
  testing::RecordingProgramEnd end;
  Program program(dialogs, end);
  program.ShowSplash();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.splash().form()));
  int seen = 0;
  testing::DialogWaiter waiter([&](QDialog& dialog, std::chrono::milliseconds) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    ASSERT_NE(nullptr, box);
    ++seen;
    ExpectLooksAsKept(box->grab(), "quit-question");
    box->button(QMessageBox::No)->click();
  });
  testing::ClickAt(program.splash().form(), testing::PointOn(SplashAction::Quit));
  EXPECT_EQ(1, seen);
  EXPECT_EQ(0, end.calls);
}

}  // namespace
}  // namespace quillix
