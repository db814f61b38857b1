// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// Paints Quillix's pictures into the folder named on the command line:
//   quillix_paint_assets <folder> [--preview]
// --preview also writes each picture losslessly and each icon enlarged eight times, as
// PNGs named preview-*, for checking by eye.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <functional>
#include <vector>

#include "ico_writer.h"
#include "jpeg_writer.h"
#include "paint_kit.h"
#include "painters.h"

namespace {

using namespace quillix::paint;

// paint takes the scale and is called at 1.0 and at 2.0 for the @2x file.
struct Picture {
  const char* name;
  std::function<QImage(double)> paint;
};

// Every face picture uses quality 92. A failure is reported here and passed back to main's ok
// flag.
bool WriteFacePicture(const QImage& image, const QString& path) {
  if (WriteJpeg(image, path, 92)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

// Each entry in sizes becomes one image of the same .ico file, in the order listed.
struct Icon {
  const char* name;
  std::function<QImage(int)> paint;
  std::vector<int> sizes;
};

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform is used unless the caller has already chosen one, so painting needs no
  // display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: quillix_paint_assets <output folder> [--preview]\n");
    return 2;
  }
  const QDir out(args[1]);
  const bool preview = args.contains("--preview");
  // mkpath creates the output folder and its icons subfolder in one step.
  if (!QDir().mkpath(out.filePath("icons"))) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
    return 1;
  }
  // The fonts must be loaded before any picture is painted.
  if (!LoadFonts()) {
    std::fprintf(stderr, "the DejaVu fonts are missing (Debian package fonts-dejavu-core)\n");
    return 1;
  }

  const std::vector<Picture> pictures = {
      {"MainFace", PaintMainFace}, {"SplashFace", PaintSplashFace}, {"AboutPanel", PaintAboutPanel},
      {"TipPanel", PaintTipPanel}, {"MakerLogo", PaintMakerLogo},
  };
  // ok collects failures with &= so one bad file does not stop the others; the exit code reports
  // them at the end.
  bool ok = true;
  for (const Picture& picture : pictures) {
    ok &= WriteFacePicture(picture.paint(1.0), out.filePath(QString(picture.name) + ".jpg"));
    ok &= WriteFacePicture(picture.paint(2.0), out.filePath(QString(picture.name) + "@2x.jpg"));
    // The preview is a fresh paint at scale 1.0 saved as PNG, and its result does not affect ok.
    if (preview) picture.paint(1.0).save(out.filePath(QString("preview-%1.png").arg(picture.name)));
  }

  const std::vector<Icon> icons = {
      {"MainIcon", PaintMainIcon, {32}},
      {"HandCursor", PaintHandCursor, {32}},
      {"GloveCursor", PaintGloveCursor, {32, 16}},
      // The pointers again for screens of twice the density, where 32 pixels look half-size.
      {"HandCursor@2x", PaintHandCursor, {64}},
      {"GloveCursor@2x", PaintGloveCursor, {64}},
  };
  for (const Icon& icon : icons) {
    std::vector<IndexedIcon> images;
    for (int size : icon.sizes) {
      // QImage::scaled defaults to fast, unsmoothed scaling, so the 8x preview shows each
      // quantised pixel as a sharp block.
      images.push_back(Quantise(icon.paint(size)));
      if (preview) {
        Preview(images.back())
            .scaled(size * 8, size * 8)
            .save(out.filePath(QString("preview-%1-%2.png").arg(icon.name).arg(size)));
      }
    }
    const QString path = out.filePath(QString(icon.name) + ".ico");
    if (!WriteIco(path, images)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      ok = false;
    }
  }

  // These PNGs keep full colour and alpha; they do not go through Quantise.
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString path = out.filePath(QString("icons/quillix-%1.png").arg(size));
    if (!PaintMainIcon(size).save(path, "png")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
