// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The windows as built from their tables: controls, stacking, pointers, fonts, and where a
// real click lands.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QSet>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "assets.h"
#include "face_controls.h"
#include "face_table.h"
#include "font_table.h"
#include "main_window.h"
#include "splash_table.h"
#include "splash_window.h"
#include "window_test_support.h"

namespace quillix {
namespace {

using testing::ClickAt;
using testing::RecordingProgramEnd;
using testing::ScriptedDialogs;

struct MainWindowCase {
  using Action = MainAction;
  static constexpr const auto& table = face::FaceTable;
  static QSize ClientArea() { return {face::kClientWidth, face::kClientHeight}; }
};

struct SplashWindowCase {
  using Action = SplashAction;
  static constexpr const auto& table = splash::SplashTable;
  static QSize ClientArea() { return {splash::kClientWidth, splash::kClientHeight}; }
};

// A window built from a table whose clicks are recorded by control name.
template <class Window>
struct RecordingWindow {
  RecordingWindow() : form(Window::ClientArea(), "Form1", QIcon()), controls(form, Window::table) {
    for (const auto& row : Window::table) {
      QObject::connect(&controls.Of(row), &platform::Control::clicked,
                       [this, &row] { clicked.push_back(row.name); });
    }
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
  }
  // The control that a click at the point went to; empty if none or more than one.
  std::string_view ClickedAt(QPoint point) {
    clicked.clear();
    ClickAt(form, point);
    return clicked.size() == 1 ? clicked.front() : std::string_view();
  }
  platform::Form form;
  FaceControls<typename Window::Action> controls;
  std::vector<std::string_view> clicked;
};

template <class Window>
class WindowLayoutTest : public ::testing::Test {};

struct WindowName {
  template <class Window>
  static std::string GetName(int) {
    return std::is_same_v<Window, MainWindowCase> ? "Main" : "Splash";
  }
};

using WindowCases = ::testing::Types<MainWindowCase, SplashWindowCase>;
TYPED_TEST_SUITE(WindowLayoutTest, WindowCases, WindowName);

TYPED_TEST(WindowLayoutTest, EveryControlStandsAsItsRowSays) {
  RecordingWindow<TypeParam> window;
  const auto& table = TypeParam::table;
  const QObjectList children = window.form.children();
  qsizetype previousStackPlace = children.size();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& row = table[i];
    SCOPED_TRACE(std::string(row.name));
    const platform::Control& control = window.controls.At(i);
    EXPECT_EQ(ToQString(row.name), control.objectName());
    EXPECT_EQ(QRect(row.rect.x, row.rect.y, row.rect.w, row.rect.h), control.geometry());
    EXPECT_EQ(row.shownAtStart, !control.isHidden());
    EXPECT_EQ(ToQString(row.accessibleName), control.accessibleName());
    EXPECT_EQ(ToQString(row.toolTip), control.toolTip());
    // Qt paints later siblings above earlier ones: table order is reverse sibling order.
    const qsizetype stackPlace = children.indexOf(&control);
    EXPECT_LT(stackPlace, previousStackPlace);
    previousStackPlace = stackPlace;
  }
}

// A point where the control, shown, takes the mouse; none if controls above cover all of it.
template <class Controls>
std::optional<QPoint> PointTakenBy(const Controls& controls, std::size_t index) {
  const Rect r = controls.table()[index].rect;
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (testing::HitTestNow(controls, x, y) == &controls.table()[index]) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

// Pointers are decoded only when the mouse first reaches a control that shows one.
TYPED_TEST(WindowLayoutTest, PointerIsTheRowsOnceTheMouseEnters) {
  RecordingWindow<TypeParam> window;
  const auto& table = TypeParam::table;
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_FALSE(window.controls.At(i).testAttribute(Qt::WA_SetCursor)) << table[i].name;
  }
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& row = table[i];
    SCOPED_TRACE(std::string(row.name));
    platform::Control& control = window.controls.At(i);
    const bool shownBefore = !control.isHidden();
    control.show();
    const std::optional<QPoint> point = PointTakenBy(window.controls, i);
    ASSERT_TRUE(point.has_value());
    QTest::mouseMove(window.form.windowHandle(), *point);
    if (row.pointer == PointerShape::Arrow) {
      EXPECT_FALSE(control.testAttribute(Qt::WA_SetCursor));
    } else {
      EXPECT_EQ(Qt::BitmapCursor, control.cursor().shape());
      EXPECT_EQ(Qt::BitmapCursor, window.form.windowHandle()->cursor().shape());
    }
    control.setVisible(shownBefore);
  }
}

// Points on every edge of every control and just outside it, where seams and overlaps decide,
// plus a coarse grid over the whole client area.
template <class Table>
std::vector<QPoint> ProbePoints(const Table& table, QSize clientArea) {
  std::set<std::pair<int, int>> points;
  for (const auto& row : table) {
    const Rect r = row.rect;
    for (int x : {r.x - 1, r.x, r.x + r.w / 2, r.x + r.w - 1, r.x + r.w}) {
      for (int y : {r.y - 1, r.y, r.y + r.h / 2, r.y + r.h - 1, r.y + r.h}) points.emplace(x, y);
    }
  }
  for (int y = 2; y < clientArea.height(); y += 9) {
    for (int x = 2; x < clientArea.width(); x += 9) points.emplace(x, y);
  }
  std::vector<QPoint> inside;
  for (const auto& [x, y] : points) {
    if (x >= 0 && y >= 0 && x < clientArea.width() && y < clientArea.height())
      inside.emplace_back(x, y);
  }
  return inside;
}

template <class Window>
void ExpectClicksReachHitTestedControl(RecordingWindow<Window>& window) {
  int mismatches = 0;
  for (const QPoint point : ProbePoints(Window::table, Window::ClientArea())) {
    const auto* expected = testing::HitTestNow(window.controls, point.x(), point.y());
    ASSERT_NE(nullptr, expected) << "nothing at " << point.x() << "," << point.y();
    const std::string_view reached = window.ClickedAt(point);
    if (reached != expected->name && ++mismatches <= 10) {
      ADD_FAILURE() << "click at " << point.x() << "," << point.y() << " reached '" << reached
                    << "', hit test says " << expected->name;
    }
  }
  EXPECT_EQ(0, mismatches);
}

TYPED_TEST(WindowLayoutTest, RealClicksReachTheControlTheHitTestNames) {
  RecordingWindow<TypeParam> window;
  ExpectClicksReachHitTestedControl(window);
}

TYPED_TEST(WindowLayoutTest, RealClicksFollowTheHitTestWithEveryControlShown) {
  RecordingWindow<TypeParam> window;
  for (std::size_t i = 0; i < TypeParam::table.size(); ++i) window.controls.At(i).show();
  ExpectClicksReachHitTestedControl(window);
}

struct HitCase {
  const char* name;
  QPoint point;
  std::string_view control;
  MainRow::Action action;
};

const HitCase kHitCases[] = {
    {"SeamGoesToPowerNotTan", {330, 136}, "Label10", KeyId::Power},
    {"SeamGoesToCosNotSin", {264, 128}, "Label6", KeyId::Cos},
    {"TipsOverlapsControlPanelCe", {40, 248}, "Label44", MainAction::Tips},
    {"DisplayTakesTheClickAndDoesNothing", {290, 70}, "digital", {}},
    {"ExitHotspotOverPlainSwirl", {540, 340}, "Label39", MainAction::ExitPanel},
    {"GreyBodyBetweenKeysIsBackground", {244, 230}, "Image1", MainAction::ExitPanel},
    {"ButtonLabelCallX", {280, 100}, "Label32", KeyId::RecallX},
};

void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }

class MainHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(MainHitTest, TableAndWindowAgree) {
  const HitCase& c = GetParam();
  const MainRow* hit = HitTestAtStart(face::FaceTable, c.point.x(), c.point.y());
  ASSERT_NE(nullptr, hit);
  EXPECT_EQ(c.control, hit->name);
  EXPECT_TRUE(c.action == hit->action);
  RecordingWindow<MainWindowCase> window;
  EXPECT_EQ(c.control, window.ClickedAt(c.point));
}

INSTANTIATE_TEST_SUITE_P(Points, MainHitTest, ::testing::ValuesIn(kHitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainWindowLook, WindowHasItsCaptionSizeAndIcon) {
  ScriptedDialogs dialogs;
  RecordingProgramEnd end;
  MainWindow main(dialogs, end);
  EXPECT_EQ(QSize(599, 399), main.form().size());
  EXPECT_EQ(QSize(599, 399), main.form().minimumSize());
  EXPECT_EQ(QSize(599, 399), main.form().maximumSize());
  EXPECT_EQ(QString("Form1"), main.form().windowTitle());
  EXPECT_FALSE(main.form().windowIcon().isNull());
}

// Title bars and task switchers each take the size they need, none blown up from 32. Nothing
// larger than 64 pixels: every size is sent to the X server before the window maps, and docks
// take the large ones from the installed hicolor icons.
TEST(MainWindowLook, IconOffersTheDesignFrom16To64Pixels) {
  ScriptedDialogs dialogs;
  RecordingProgramEnd end;
  MainWindow main(dialogs, end);
  std::vector<std::pair<int, int>> sizes;
  for (QSize size : main.form().windowIcon().availableSizes()) {
    sizes.emplace_back(size.width(), size.height());
  }
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
  // The 32-pixel image is MainIcon's own, in its 16 colours.
  const QImage small = main.form().windowIcon().pixmap(QSize(32, 32), 1.0).toImage();
  QSet<QRgb> colours;
  for (int y = 0; y < small.height(); ++y) {
    for (int x = 0; x < small.width(); ++x) {
      if (qAlpha(small.pixel(x, y)) == 255) colours.insert(small.pixel(x, y));
    }
  }
  EXPECT_LE(colours.size(), 16);
}

// The icon's pixels as the desktop shows them, with their transparency: corners left out or
// faded, the blue field, the calculator's teal screen, the red quill, MainIcon's magenta.
TEST(MainWindowLook, IconShowsTheDesignsColoursAtEachSize) {
  struct Pixel {
    int size;
    QPoint at;
    QRgb argb;
  };
  const Pixel pixels[] = {
      {16, {0, 0}, 0x0d1427eb},  {16, {2, 0}, 0xbf181cf0},   {16, {4, 4}, 0xff00786e},
      {16, {14, 2}, 0xff82191e}, {32, {0, 0}, 0x00000000},   {32, {8, 0}, 0xff0000ff},
      {32, {8, 8}, 0xff008080},  {32, {24, 8}, 0xffff0000},  {32, {28, 12}, 0xffff00ff},
      {64, {0, 0}, 0x00000000},  {64, {16, 16}, 0xff00786e}, {64, {56, 8}, 0xffeb2f2f},
  };
  ScriptedDialogs dialogs;
  RecordingProgramEnd end;
  MainWindow main(dialogs, end);
  for (const Pixel& pixel : pixels) {
    // Straight alpha, as the X11 platform hands the icon to the server.
    const QImage image = main.form()
                             .windowIcon()
                             .pixmap(QSize(pixel.size, pixel.size), 1.0)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(QSize(pixel.size, pixel.size), image.size());
    EXPECT_EQ(QString::number(pixel.argb, 16), QString::number(image.pixel(pixel.at), 16))
        << pixel.size << " px at " << pixel.at.x() << "," << pixel.at.y();
  }
}

// The fonts are not searched for at start, so these tests are what tells a machine without the
// chosen faces: they measure with the font each label really resolves to.
TEST(MainWindowLook, ButtonCaptionsAreWhollyInsideTheirRectangles) {
  ScriptedDialogs dialogs;
  RecordingProgramEnd end;
  MainWindow main(dialogs, end);
  for (const MainRow& row : face::FaceTable) {
    if (!std::holds_alternative<ButtonLook>(row.kind)) continue;
    SCOPED_TRACE(std::string(row.name));
    const platform::LabelControl& button = testing::LabelOf(main.controls(), row);
    const QFontInfo resolved(button.DrawnFont());
    // The face the captions were laid out in, or the fallback chosen for fitting like it.
    EXPECT_TRUE(resolved.family() == "MS Sans Serif" ||
                resolved.family() == "DejaVu Sans Condensed")
        << "resolved to " << resolved.family().toStdString() << "; install "
        << face::kButtonFont.package;
    EXPECT_TRUE(resolved.bold());
    EXPECT_GE(resolved.pixelSize(), 8) << "caption too small to read";

    const QFontMetrics metrics(button.DrawnFont());
    const QString caption = ToQString(row.Caption());
    const QRect area(0, 0, row.rect.w, row.rect.h);
    // The line the label lays out, then the ink of its glyphs on that line's baseline.
    const QRect line = metrics.boundingRect(area, Qt::AlignCenter | Qt::TextSingleLine, caption);
    EXPECT_TRUE(area.contains(line))
        << "line " << line.x() << "," << line.y() << " " << line.width() << "x" << line.height();
    const QRect ink =
        metrics.tightBoundingRect(caption).translated(line.left(), line.top() + metrics.ascent());
    EXPECT_TRUE(area.contains(ink))
        << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  }
}

TEST(MainWindowLook, PanelTextsFitTheirRectanglesInTheWindowFont) {
  ScriptedDialogs dialogs;
  RecordingProgramEnd end;
  MainWindow main(dialogs, end);
  for (const MainRow& row : face::FaceTable) {
    if (!std::holds_alternative<TextLook>(row.kind)) continue;
    SCOPED_TRACE(std::string(row.name));
    const platform::LabelControl& label = testing::LabelOf(main.controls(), row);
    const QFontInfo resolved(label.font());
    EXPECT_TRUE(resolved.family().startsWith("Nimbus Sans"))
        << "resolved to " << resolved.family().toStdString() << "; install "
        << face::kPanelTextFont.package;
    EXPECT_GE(resolved.pixelSize(), 8);
    EXPECT_EQ(ToQString(row.Caption()), label.text());
    const QRect area(0, 0, row.rect.w, row.rect.h);
    const QRect needed =
        QFontMetrics(label.font())
            .boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.ShownText());
    EXPECT_LE(needed.width(), area.width());
    EXPECT_LE(needed.height(), area.height());
  }
}

}  // namespace
}  // namespace quillix
