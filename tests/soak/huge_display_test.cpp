// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// A display text of megabytes: the window must lay out only what can show of it.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QTest>

#include "calculator_on_screen.h"
#include "face_table.h"
#include "soak_support.h"

namespace quillix::soak {
namespace {

QString Digits(qsizetype count) {
  QString text(count, QChar(u'0'));
  for (qsizetype i = 0; i < count; ++i) text[i] = QChar(u'0' + static_cast<char16_t>(i % 10));
  return text;
}

// No key of these tests asks anything.
class HugeDisplayTest : public testing::CalculatorOnScreen<> {
 protected:
  platform::LabelControl& digital() const { return main_.digital(); }
};

TEST_F(HugeDisplayTest, MegabyteTextShowsItsEndAtTheSmallestSize) {
  const QString text = Digits(qsizetype{5} << 20) + QStringLiteral("9.5");
  digital().SetText(text);
  const QString shown = digital().ShownText();
  EXPECT_TRUE(shown.startsWith(QChar(0x2026))) << shown.left(40).toStdString();
  EXPECT_TRUE(text.endsWith(shown.mid(1))) << shown.toStdString();
  EXPECT_LE(shown.size(), digital().width());
  EXPECT_EQ(platform::LabelControl::kSmallestPixelSize,
            QFontInfo(digital().DrawnFont()).pixelSize());
  EXPECT_FALSE(digital().grab().isNull());
}

TEST(ShowableTail, OnlyTheEndOfALineTooLongToFitIsEverLaidOut) {
  const int width = 173;
  const qsizetype longest = platform::kMostCharactersPerPixel * width;
  const QString huge = Digits(qsizetype{5} << 20);
  const QString tail = platform::ShowableTail(huge, width);
  EXPECT_EQ(longest, tail.size());
  EXPECT_TRUE(huge.endsWith(tail));

  const QString fits = Digits(longest);
  EXPECT_EQ(fits, platform::ShowableTail(fits, width));

  // A cut that would fall inside a surrogate pair moves past the whole character.
  const QString clef = QString::fromUcs4(U"\U0001D11E");
  QString astral;
  for (int i = 0; i < longest; ++i) astral += clef;
  astral += QChar(u'x');  // puts the plain cut on a low surrogate
  const QString astralTail = platform::ShowableTail(astral, width);
  EXPECT_FALSE(astralTail.front().isLowSurrogate());
  EXPECT_TRUE(astral.endsWith(astralTail));
  EXPECT_EQ(longest - 1, astralTail.size());
}

TEST_F(HugeDisplayTest, TooltipOfAHugeTextKeepsBothEndsOnly) {
  QString typed;
  for (int i = 0; i < 400; ++i) typed += QChar(u'1' + i % 9);
  Type(typed);
  ASSERT_EQ(typed, digital().text());
  const QString tip = digital().toolTip();
  EXPECT_EQ(kToolTipLongest, tip.size());
  EXPECT_TRUE(tip.contains(QChar(0x2026)));
  EXPECT_TRUE(typed.startsWith(tip.section(QChar(0x2026), 0, 0)));
  EXPECT_TRUE(typed.endsWith(tip.section(QChar(0x2026), 1)));

  EXPECT_EQ(kToolTipLongest, DisplayToolTip(Digits(qsizetype{5} << 20)).size());
  EXPECT_EQ(QString("12.5"), DisplayToolTip("12.5"));
}

}  // namespace
}  // namespace quillix::soak
