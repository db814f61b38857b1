// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// Every pixel of a painted key responds: the key's body is found in the picture by its
// colour (grown from a point in its middle, written here), and each pixel of it, leaving
// out a rim of at most 3 design pixels for the bevel, the shadow and the antialiased edge,
// must hit the hotspot named here. Checked in the 1x and the @2x pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "face_table.h"
#include "splash_table.h"

namespace {

// What surrounds a key in the picture, and so where its body ends.
enum class Ground {
  BodyGrey,   // a grey pad key on the calculator's plain grey body
  Neutral,    // a red oval on the black strips or the grey scientific bay
  PanelCard,  // the blue Exit half oval on a panel's white card
  Swirl,      // a white splash button on the red and pink swirl
};

struct BodyCase {
  std::string name;
  std::string picture;  // file stem in ui/assets
  QPoint seed;          // design pixels, in the picture's own coordinates
  Ground ground;
  std::set<std::string> hotspots;  // the controls a click on the body may reach
  int scale = 1;
};

void PrintTo(const BodyCase& c, std::ostream* os) {
  *os << c.name << " in " << c.picture << " from (" << c.seed.x() << "," << c.seed.y()
      << ") at scale " << c.scale;
}

const QImage& Picture(const std::string& stem, int scale) {
  static std::map<std::string, QImage> loaded;
  const std::string file = stem + (scale == 2 ? "@2x.jpg" : ".jpg");
  auto [it, inserted] = loaded.try_emplace(file);
  if (inserted)
    it->second = QImage(QString(QUILLIX_ASSET_DIR) + "/" + QString::fromStdString(file));
  return it->second;
}

int Spread(QRgb c) {
  return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
}

bool PartOfKey(Ground ground, QRgb c) {
  const int r = qRed(c), g = qGreen(c), b = qBlue(c);
  switch (ground) {
    case Ground::BodyGrey:  // the body is a flat (203, 203, 203)
      return std::abs(r - 203) > 7 || std::abs(g - 203) > 7 || std::abs(b - 203) > 7;
    case Ground::Neutral:
      return Spread(c) >= 24;
    case Ground::PanelCard:  // blue, or the green or turquoise word on it
      return b > r + 30 || g > r + 30;
    case Ground::Swirl:  // white shaded to grey, or the dark green word
      return (Spread(c) < 24 && r > 120) || g > r + 30;
  }
  return false;
}

// The pixels connected to `start` through pixels that `inside` accepts, in device pixels.
// Growing stops at kReach design pixels from the seed, farther than any key reaches; a
// region that would go on is reported as leaked.
constexpr int kReach = 75;

// A set of pixels of one picture.
class PixelSet {
 public:
  explicit PixelSet(QSize size)
      : width_(size.width()), bits_(static_cast<std::size_t>(size.width() * size.height())) {}
  bool Has(QPoint p) const {
    return p.x() >= 0 && p.y() >= 0 && p.x() < width_ && Index(p) < bits_.size() && bits_[Index(p)];
  }
  // Adds the point; false if it was there already.
  bool Add(QPoint p) { return !std::exchange(bits_[Index(p)], true); }

 private:
  std::size_t Index(QPoint p) const { return static_cast<std::size_t>(p.y() * width_ + p.x()); }
  int width_;
  std::vector<char> bits_;
};

template <typename Inside>
std::vector<QPoint> Grow(const QImage& image, const BodyCase& c, QPoint start, Inside inside,
                         bool* leaked) {
  const int s = c.scale;
  const QRect limit(QPoint((c.seed.x() - kReach) * s, (c.seed.y() - kReach) * s),
                    QPoint((c.seed.x() + kReach) * s, (c.seed.y() + kReach) * s));
  PixelSet seen(image.size());
  seen.Add(start);
  std::vector<QPoint> region;
  std::deque<QPoint> next{start};
  while (!next.empty()) {
    const QPoint p = next.front();
    next.pop_front();
    region.push_back(p);
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      const QPoint q = p + step;
      if (!image.rect().contains(q) || !seen.Add(q)) continue;
      if (!inside(q)) continue;
      if (!limit.contains(q)) {
        *leaked = true;
        continue;
      }
      next.push_back(q);
    }
  }
  return region;
}

// The key's body less its outer `rim` device pixels, as the part that holds the seed:
// the whole body is grown over pixels that look like the key, then only pixels whose
// square neighbourhood of that reach lies in it are kept. Two ovals whose edges touch are
// joined by a neck thinner than the rim, so the kept part is the seed's key alone.
std::vector<QPoint> InnerBody(const QImage& image, const BodyCase& c, QRect* box, bool* leaked) {
  const QPoint seed = c.seed * c.scale;
  const auto looksLikeKey = [&](QPoint q) { return PartOfKey(c.ground, image.pixel(q)); };
  const std::vector<QPoint> body = Grow(image, c, seed, looksLikeKey, leaked);
  PixelSet in(image.size());
  for (const QPoint& p : body) {
    in.Add(p);
    *box |= QRect(p, QSize(1, 1));
  }
  // Holes (lettering, a sheen or a bevel close to the ground's colour) belong to the key:
  // whatever the ground outside the body cannot reach is body.
  const QRect frame = box->adjusted(-1, -1, 1, 1);
  PixelSet outside(image.size() + QSize(2, 2));  // shifted by one: the frame may stick out
  outside.Add(frame.topLeft() + QPoint(1, 1));
  std::deque<QPoint> next{frame.topLeft()};
  while (!next.empty()) {
    const QPoint p = next.front();
    next.pop_front();
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      const QPoint q = p + step;
      if (!frame.contains(q) || in.Has(q)) continue;
      if (outside.Add(q + QPoint(1, 1))) next.push_back(q);
    }
  }
  for (int y = box->top(); y <= box->bottom(); ++y) {
    for (int x = box->left(); x <= box->right(); ++x) {
      if (!outside.Has(QPoint(x + 1, y + 1))) in.Add({x, y});
    }
  }
  const int rim = 3 * c.scale;
  auto inner = [&](QPoint p) {
    for (int dy = -rim; dy <= rim; ++dy) {
      for (int dx = -rim; dx <= rim; ++dx) {
        if (!in.Has(p + QPoint(dx, dy))) return false;
      }
    }
    return true;
  };
  if (!inner(seed)) return {};
  return Grow(image, c, seed, inner, leaked);
}

// The control a click at the design pixel reaches, with the window as it starts, or with
// a panel shown for the Exit ovals (the panels lie under every hotspot that sits on them).
std::string HotspotAt(const std::string& picture, QPoint design) {
  using quillix::HitTestAtStart;
  if (picture == "SplashFace") {
    const auto* hit = HitTestAtStart(quillix::splash::SplashTable, design.x(), design.y());
    return hit ? std::string(hit->name) : "nothing";
  }
  if (picture == "AboutPanel" || picture == "TipPanel") design += QPoint(400, 8);
  const auto* hit = HitTestAtStart(quillix::face::FaceTable, design.x(), design.y());
  return hit ? std::string(hit->name) : "nothing";
}

class PaintedBody : public testing::TestWithParam<BodyCase> {};

TEST_P(PaintedBody, RespondsEverywhere) {
  const BodyCase& c = GetParam();
  const QImage& image = Picture(c.picture, c.scale);
  ASSERT_FALSE(image.isNull()) << c.picture;
  bool leaked = false;
  QRect box;
  const std::vector<QPoint> inner = InnerBody(image, c, &box, &leaked);
  ASSERT_FALSE(leaked) << "the body runs into its surroundings; is the seed on the key?";
  ASSERT_GE(static_cast<int>(inner.size()), 100 * c.scale * c.scale)
      << "no key painted round the seed";
  int missed = 0;
  std::ostringstream where;
  for (const QPoint& p : inner) {
    const QPoint design(p.x() / c.scale, p.y() / c.scale);
    const std::string hit = HotspotAt(c.picture, design);
    if (c.hotspots.count(hit) == 0) {
      if (++missed <= 5) where << " (" << design.x() << "," << design.y() << ")->" << hit;
    }
  }
  EXPECT_EQ(missed, 0) << "body at x " << box.left() / c.scale << ".." << box.right() / c.scale
                       << ", y " << box.top() / c.scale << ".." << box.bottom() / c.scale
                       << " (design pixels); missed for example:" << where.str();
}

std::vector<BodyCase> BodyCases() {
  const std::vector<BodyCase> once = {
      // The Menus and Advanced Mode ovals of the control panel.
      {"Close", "MainFace", {55, 184}, Ground::Neutral, {"Label41"}},
      {"Font", "MainFace", {55, 208}, Ground::Neutral, {"Label42"}},
      {"CE", "MainFace", {55, 236}, Ground::Neutral, {"Label43"}},
      {"Tips", "MainFace", {52, 260}, Ground::Neutral, {"Label44"}},
      {"About", "MainFace", {55, 290}, Ground::Neutral, {"Label45"}},
      {"Factorial", "MainFace", {125, 182}, Ground::Neutral, {"Label1"}},
      {"I2B", "MainFace", {125, 209}, Ground::Neutral, {"Label2"}},
      {"I2O", "MainFace", {125, 233}, Ground::Neutral, {"Label3"}},
      {"I2H", "MainFace", {125, 257}, Ground::Neutral, {"Label4"}},
      {"B2I", "MainFace", {125, 288}, Ground::Neutral, {"Label40"}},
      // The scientific bay.
      {"sin", "MainFace", {240, 128}, Ground::Neutral, {"Label5"}},
      {"cos", "MainFace", {289, 128}, Ground::Neutral, {"Label6"}},
      {"tan", "MainFace", {342, 128}, Ground::Neutral, {"Label7"}},
      {"ln", "MainFace", {240, 145}, Ground::Neutral, {"Label8"}},
      {"e", "MainFace", {289, 145}, Ground::Neutral, {"Label9"}},
      {"Power", "MainFace", {337, 145}, Ground::Neutral, {"Label10"}},
      {"Log", "MainFace", {240, 168}, Ground::Neutral, {"Label11"}},
      {"TenthPower", "MainFace", {289, 168}, Ground::Neutral, {"Label12"}},
      {"Reciprocal", "MainFace", {337, 168}, Ground::Neutral, {"Label13"}},
      {"Atan", "MainFace", {240, 185}, Ground::Neutral, {"Label14"}},
      {"StoreX", "MainFace", {289, 185}, Ground::Neutral, {"Label15"}},
      {"StoreY", "MainFace", {342, 185}, Ground::Neutral, {"Label16"}},
      // The key pad.
      {"Digit7", "MainFace", {220, 232}, Ground::BodyGrey, {"Label23"}},
      {"Digit8", "MainFace", {268, 232}, Ground::BodyGrey, {"Label24"}},
      {"Digit9", "MainFace", {316, 232}, Ground::BodyGrey, {"Label25"}},
      {"Multiply", "MainFace", {364, 232}, Ground::BodyGrey, {"Label33"}},
      {"Digit4", "MainFace", {220, 278}, Ground::BodyGrey, {"Label21"}},
      {"Digit5", "MainFace", {268, 278}, Ground::BodyGrey, {"Label29"}},
      {"Digit6", "MainFace", {316, 274}, Ground::BodyGrey, {"Label22"}},
      {"Subtract", "MainFace", {364, 278}, Ground::BodyGrey, {"Label27"}},
      {"Digit1", "MainFace", {220, 320}, Ground::BodyGrey, {"Label18"}},
      {"Digit2", "MainFace", {268, 320}, Ground::BodyGrey, {"Label19"}},
      {"Digit3", "MainFace", {316, 320}, Ground::BodyGrey, {"Label20"}},
      {"Add", "MainFace", {364, 320}, Ground::BodyGrey, {"Label28"}},
      {"Digit0", "MainFace", {220, 368}, Ground::BodyGrey, {"Label17"}},
      {"Point", "MainFace", {256, 368}, Ground::BodyGrey, {"Label35"}},
      {"Divide", "MainFace", {288, 368}, Ground::BodyGrey, {"Label26"}},
      {"Equals", "MainFace", {344, 368}, Ground::BodyGrey, {"Label34"}},
      // The Exit half ovals of the panels, in the panels' own pixels.
      {"AboutExit", "AboutPanel", {150, 345}, Ground::PanelCard, {"Label38", "Label39"}},
      {"TipExit", "TipPanel", {150, 345}, Ground::PanelCard, {"Label38", "Label39"}},
      // The splash window's buttons.
      {"SplashStart", "SplashFace", {225, 370}, Ground::Swirl, {"Label1"}},
      {"SplashQuit", "SplashFace", {365, 370}, Ground::Swirl, {"Label2"}},
  };
  std::vector<BodyCase> cases;
  for (int scale : {1, 2}) {
    for (BodyCase c : once) {
      c.scale = scale;
      c.name += scale == 2 ? "_2x" : "";
      cases.push_back(c);
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Assets, PaintedBody, testing::ValuesIn(BodyCases()),
                         [](const testing::TestParamInfo<BodyCase>& info) {
                           return info.param.name;
                         });

}  // namespace
