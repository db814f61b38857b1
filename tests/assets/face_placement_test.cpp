// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The painted keys lie under their hotspots: the middle of every click area shows a key
// or an oval with its caption, not the swirl or the bare grey body. Checked at both pixel
// ratios, since the @2x pictures are painted separately.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "face_table.h"
#include "splash_table.h"

namespace {

using quillix::DisplayLook;
using quillix::HotspotLook;
using quillix::MainAction;
using quillix::MainRow;
using quillix::Rect;
using quillix::SplashRow;

enum class Look {
  KeyWithCaption,  // a red oval or a grey key, with caption ink in the middle
  WhiteDisplay,    // the inside of the display window
  ExitOval,        // the blue half oval of a panel
  SplashButton,    // a white button with dark green lettering
};

struct SpotCase {
  std::string name;
  std::string picture;  // file stem in ui/assets
  Rect rect;            // in the picture's own design pixels
  Look look;
  int scale;
};

void PrintTo(const SpotCase& c, std::ostream* os) {
  *os << c.name << " in " << c.picture << " at " << c.rect.x << "," << c.rect.y << " " << c.rect.w
      << "x" << c.rect.h << " scale " << c.scale;
}

const QImage& Picture(const std::string& stem, int scale) {
  static std::map<std::string, QImage> loaded;
  const std::string file = stem + (scale == 2 ? "@2x.jpg" : ".jpg");
  auto [it, inserted] = loaded.try_emplace(file);
  if (inserted)
    it->second = QImage(QString(QUILLIX_ASSET_DIR) + "/" + QString::fromStdString(file));
  return it->second;
}

bool IsCaptionInk(QRgb c) {
  const int r = qRed(c), g = qGreen(c), b = qBlue(c);
  const bool darkGreen = g > r + 40 && g > b + 30 && g < 170 && r < 90;
  const bool blue = b > 170 && r < 110 && g < 130;
  const bool lightBlue = b > 200 && g > 150 && b > r + 40;
  const bool green = g > 170 && g > r + 60 && b < 170;
  return darkGreen || blue || lightBlue || green;
}

bool IsKeyBody(QRgb c) {
  const int r = qRed(c), g = qGreen(c), b = qBlue(c);
  // Red, down to the dark halo that the light captions stand on.
  const bool redOval = r > 60 && r > g + 50 && r > b + 50;
  // Lighter than the body's plain grey (203), which is what a key must not be.
  const bool keyGrey = std::abs(r - g) < 14 && std::abs(g - b) < 14 && r > 208;
  const bool keyGlow = r > 220 && g > 215 && r > b + 20;  // the pale yellow round the digits
  return redOval || keyGrey || keyGlow;
}

bool IsWhite(QRgb c) { return qRed(c) >= 240 && qGreen(c) >= 240 && qBlue(c) >= 240; }

bool IsOvalBlue(QRgb c) {
  return qBlue(c) > 110 && qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 30;
}

bool IsButtonWhite(QRgb c) {
  return qRed(c) > 190 && std::abs(qRed(c) - qGreen(c)) < 16 && std::abs(qGreen(c) - qBlue(c)) < 16;
}

struct Counts {
  int total = 0;
  int matching = 0;
  int ink = 0;
};

// The middle half of a click area, in each direction: what a user aims at.
Rect Middle(const Rect& r) { return {r.x + r.w / 4, r.y + r.h / 4, r.w - r.w / 2, r.h - r.h / 2}; }

// Counts over `r` (design pixels), in device pixels.
template <typename Match>
Counts Sample(const QImage& image, const Rect& r, int scale, Match match) {
  Counts counts;
  for (int y = r.y * scale; y < (r.y + r.h) * scale; ++y) {
    for (int x = r.x * scale; x < (r.x + r.w) * scale; ++x) {
      const QRgb c = image.pixel(x, y);
      ++counts.total;
      counts.matching += match(c) ? 1 : 0;
      counts.ink += IsCaptionInk(c) ? 1 : 0;
    }
  }
  return counts;
}

class PaintedSpot : public testing::TestWithParam<SpotCase> {};

TEST_P(PaintedSpot, ShowsWhatLiesUnderIt) {
  const SpotCase& c = GetParam();
  const QImage& image = Picture(c.picture, c.scale);
  ASSERT_FALSE(image.isNull()) << c.picture;
  const int inkFloor = 3 * c.scale * c.scale;
  switch (c.look) {
    case Look::KeyWithCaption: {
      const Counts n = Sample(image, Middle(c.rect), c.scale, IsKeyBody);
      EXPECT_GE(n.ink, inkFloor) << "no caption in the middle of the hotspot";
      EXPECT_GE(n.matching * 10, n.total * 3)
          << "too little key or oval: " << n.matching << " of " << n.total;
      break;
    }
    case Look::WhiteDisplay: {
      const Counts n = Sample(image, c.rect, c.scale, IsWhite);
      EXPECT_EQ(n.total, n.matching);
      break;
    }
    case Look::ExitOval: {
      const Counts n = Sample(image, Middle(c.rect), c.scale, IsOvalBlue);
      EXPECT_GE(n.matching * 10, n.total * 4) << n.matching << " blue of " << n.total;
      EXPECT_GE((n.matching + n.ink) * 100, n.total * 97) << "something else than the oval";
      break;
    }
    case Look::SplashButton: {
      const Counts n = Sample(image, Middle(c.rect), c.scale, IsButtonWhite);
      EXPECT_GE(n.ink, inkFloor);
      EXPECT_GE(n.matching * 10, n.total * 5);
      break;
    }
  }
}

std::vector<SpotCase> SpotCases() {
  using quillix::face::FaceTable;
  std::vector<SpotCase> once;
  Rect panel{};
  for (const MainRow& c : FaceTable) {
    if (c.name == quillix::face::kAboutPanel) panel = c.rect;
  }
  for (const MainRow& c : FaceTable) {
    const std::string name(c.name);
    if (std::holds_alternative<DisplayLook>(c.kind)) {
      once.push_back({name, "MainFace", c.rect, Look::WhiteDisplay, 1});
    } else if (std::holds_alternative<HotspotLook>(c.kind) &&
               c.OwnAction() == MainAction::ExitPanel) {
      const Rect inPanel{c.rect.x - panel.x, c.rect.y - panel.y, c.rect.w, c.rect.h};
      once.push_back({name + "_About", "AboutPanel", inPanel, Look::ExitOval, 1});
      once.push_back({name + "_Tip", "TipPanel", inPanel, Look::ExitOval, 1});
    } else if (std::holds_alternative<HotspotLook>(c.kind)) {
      once.push_back({name, "MainFace", c.rect, Look::KeyWithCaption, 1});
    }
  }
  for (const SplashRow& c : quillix::splash::SplashTable) {
    if (std::holds_alternative<HotspotLook>(c.kind)) {
      once.push_back({"Splash" + std::string(c.name), "SplashFace", c.rect, Look::SplashButton, 1});
    }
  }
  std::vector<SpotCase> cases;
  for (int scale : {1, 2}) {
    for (SpotCase c : once) {
      c.scale = scale;
      c.name += scale == 2 ? "_2x" : "";
      cases.push_back(c);
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Assets, PaintedSpot, testing::ValuesIn(SpotCases()),
                         [](const testing::TestParamInfo<SpotCase>& info) {
                           return info.param.name;
                         });

}  // namespace
