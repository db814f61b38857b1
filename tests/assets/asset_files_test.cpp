// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The committed pictures: their forms, sizes and icon layouts, read back the way the
// program reads them.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Joins the build's asset directory with a path relative to it, such as "icons/quillix-16.png".
QString AssetPath(const std::string& file) {
  return QString(QUILLIX_ASSET_DIR) + "/" + QString::fromStdString(file);
}

// One expected picture: its file relative to the asset directory, the format name QImageReader
// reports for it, and its size in pixels.
struct PictureCase {
  std::string file;
  QByteArray format;
  int width;
  int height;
};

// Lets gtest name a case by its file instead of printing the struct's bytes.
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.file; }

class PictureFile : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureFile, HasItsFormAndSize) {
  const PictureCase& c = GetParam();
  QImageReader reader(AssetPath(c.file));
  // canRead comes first so that an unreadable file stops the case with the reader's own error,
  // before the format and size are compared.
  ASSERT_TRUE(reader.canRead()) << c.file << ": " << reader.errorString().toStdString();
  EXPECT_EQ(c.format.toStdString(), reader.format().toStdString());
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(c.width, image.width());
  EXPECT_EQ(c.height, image.height());
}

std::vector<PictureCase> PictureCases() {
  const std::vector<PictureCase> oneX = {
      {"MainFace", "jpeg", 600, 400},   {"SplashFace", "jpeg", 600, 400},
      {"AboutPanel", "jpeg", 185, 379}, {"TipPanel", "jpeg", 185, 379},
      {"MakerLogo", "jpeg", 226, 100},
  };
  std::vector<PictureCase> cases;
  for (const PictureCase& c : oneX) {
    cases.push_back({c.file + ".jpg", c.format, c.width, c.height});
    cases.push_back({c.file + "@2x.jpg", c.format, 2 * c.width, 2 * c.height});
  }
  for (int size : {16, 32, 48, 64, 128, 256}) {
    cases.push_back({"icons/quillix-" + std::to_string(size) + ".png", "png", size, size});
  }
  return cases;
}

// Turns each character that is not a letter or digit into '_', so "icons/quillix-16.png" becomes
// "icons_quillix_16_png"; the unsigned char cast keeps isalnum defined for bytes above 127.
std::string PictureName(const testing::TestParamInfo<PictureCase>& info) {
  std::string name;
  for (char ch : info.param.file) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Assets, PictureFile, testing::ValuesIn(PictureCases()), PictureName);

// An icon file and the sizes of its square images, in the order its directory lists them.
struct IconCase {
  std::string file;
  std::vector<int> sizes;
};

void PrintTo(const IconCase& c, std::ostream* os) { *os << c.file; }

class IconFile : public testing::TestWithParam<IconCase> {};

// A little-endian 16-bit value: bytes 0x10 0x00 give 16. It reads without bounds checks, so
// callers check the size first.
int Read16(const QByteArray& b, int at) {
  return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

// Two 16-bit halves, low half first: bytes 28 00 00 00 give 40.
std::uint32_t Read32(const QByteArray& b, int at) {
  return static_cast<std::uint32_t>(Read16(b, at)) | static_cast<std::uint32_t>(Read16(b, at + 2))
                                                         << 16;
}

// Every image is a 16-colour bitmap: the directory says so, and so does the bitmap header.
TEST_P(IconFile, HoldsSixteenColourImagesOfItsSizes) {
  const IconCase& c = GetParam();
  QFile file(AssetPath(c.file));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
  const QByteArray bytes = file.readAll();
  // The ICO header is six bytes: a reserved word that must be 0, the type, and the image count.
  ASSERT_GE(bytes.size(), 6);
  EXPECT_EQ(0, Read16(bytes, 0));
  EXPECT_EQ(1, Read16(bytes, 2));  // an icon, not a cursor resource
  ASSERT_EQ(static_cast<int>(c.sizes.size()), Read16(bytes, 4));
  for (std::size_t i = 0; i < c.sizes.size(); ++i) {
    SCOPED_TRACE("image " + std::to_string(i));
    // Directory entries of 16 bytes follow the header: width, height, colour count, reserved,
    // planes, bit count at +6, data length at +8 and data offset at +12; the second entry starts
    // at byte 22.
    const int entry = 6 + 16 * static_cast<int>(i);
    ASSERT_GE(bytes.size(), entry + 16);
    EXPECT_EQ(c.sizes[i], static_cast<unsigned char>(bytes[entry]));
    EXPECT_EQ(c.sizes[i], static_cast<unsigned char>(bytes[entry + 1]));
    EXPECT_EQ(16, static_cast<unsigned char>(bytes[entry + 2]));
    EXPECT_EQ(4, Read16(bytes, entry + 6));
    const auto length = static_cast<int>(Read32(bytes, entry + 8));
    const auto offset = static_cast<int>(Read32(bytes, entry + 12));
    // The image data must lie wholly inside the file before its bitmap header is read at the
    // offset.
    ASSERT_LE(offset + length, bytes.size());
    // The 40-byte bitmap header gives the width, a height twice the size because it counts the
    // colour bitmap and the AND mask together, and a bit count of 4 at +14.
    EXPECT_EQ(40u, Read32(bytes, offset));
    EXPECT_EQ(static_cast<std::uint32_t>(c.sizes[i]), Read32(bytes, offset + 4));
    EXPECT_EQ(static_cast<std::uint32_t>(2 * c.sizes[i]), Read32(bytes, offset + 8));
    EXPECT_EQ(4, Read16(bytes, offset + 14));
  }
}

// Qt's own icon reader, which the windows use, reads every image with its mask.
TEST_P(IconFile, ReadsBackThroughQt) {
  const IconCase& c = GetParam();
  // The "ico" format is forced, so the reader does not rely on detecting it from the file.
  QImageReader reader(AssetPath(c.file), "ico");
  ASSERT_EQ(static_cast<int>(c.sizes.size()), reader.imageCount())
      << reader.errorString().toStdString();
  for (std::size_t i = 0; i < c.sizes.size(); ++i) {
    ASSERT_TRUE(reader.jumpToImage(static_cast<int>(i)));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(QSize(c.sizes[i], c.sizes[i]), image.size());
    EXPECT_TRUE(image.hasAlphaChannel());
    const int last = c.sizes[i] - 1;
    // Every icon is shaped: the hands stand free and the main icon has rounded corners.
    for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last)}) {
      EXPECT_EQ(0, qAlpha(image.pixel(corner))) << "corner " << corner.x() << "," << corner.y();
    }
    // The middle is painted in every icon.
    EXPECT_EQ(255, qAlpha(image.pixel(c.sizes[i] / 2, c.sizes[i] / 2)));
  }
}

// A pointer needs one clean dark line round it: every pixel of a hand's edge is black,
// not a quantised blend of the hand and the ground.
TEST(AssetsHandCursors, HaveABlackOutline) {
  for (const IconCase& c :
       {IconCase{"HandCursor.ico", {32}}, IconCase{"GloveCursor.ico", {32, 16}},
        IconCase{"HandCursor@2x.ico", {64}}, IconCase{"GloveCursor@2x.ico", {64}}}) {
    QImageReader reader(AssetPath(c.file), "ico");
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
      SCOPED_TRACE(c.file + " image " + std::to_string(i));
      ASSERT_TRUE(reader.jumpToImage(static_cast<int>(i)));
      // Converting to ARGB32 lets pixel() be compared with plain qRgb values whatever form the
      // reader returns.
      const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
      ASSERT_FALSE(image.isNull());
      const int n = image.width();
      auto clear = [&](int x, int y) {
        return x < 0 || y < 0 || x >= n || y >= n || qAlpha(image.pixel(x, y)) == 0;
      };
      int edge = 0;
      for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
          if (clear(x, y)) continue;
          // A painted pixel is an edge when any of its four neighbours is transparent or lies
          // outside the image.
          if (!(clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1))) continue;
          ++edge;
          EXPECT_EQ(qRgb(0, 0, 0), image.pixel(x, y)) << "edge pixel " << x << "," << y;
        }
      }
      // A hand must have more than twice its width in edge pixels, over 64 for a 32-pixel image,
      // so a nearly empty image cannot pass by having few edges.
      EXPECT_GT(edge, 2 * n);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, IconFile,
                         testing::Values(IconCase{"MainIcon.ico", {32}},
                                         IconCase{"HandCursor.ico", {32}},
                                         IconCase{"GloveCursor.ico", {32, 16}},
                                         IconCase{"HandCursor@2x.ico", {64}},
                                         IconCase{"GloveCursor@2x.ico", {64}}),
                         [](const testing::TestParamInfo<IconCase>& info) {
                           std::string name = info.param.file.substr(0, info.param.file.find('.'));
                           std::replace(name.begin(), name.end(), '@', '_');
                           return name;
                         });

}  // namespace
