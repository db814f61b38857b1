#include "face_fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include "assets.h"
#include "face_table.h"
#include "label_control.h"

namespace quillix {

namespace {

// 8.25 points at the 96 dots per inch the face was drawn for.
constexpr int kButtonPixelSize = static_cast<int>(face::kButtonFontPoints * 96 / 72 + 0.5);
// About 8 points.
constexpr int kDefaultPixelSize = 11;
constexpr int kSmallestPixelSize = 8;

QFont MakeFont(const QString& family, int pixelSize, int weight) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setStyleHint(QFont::SansSerif);
  return font;
}

template <typename Fits>
QFont LargestFitting(const QStringList& families, int largest, int weight, Fits fits) {
  QFont best;
  int bestSize = 0;
  for (const QString& family : families) {
    if (!QFontDatabase::hasFamily(family)) continue;
    for (int size = largest; size > bestSize && size >= kSmallestPixelSize; --size) {
      QFont font = MakeFont(family, size, weight);
      if (fits(font)) {
        best = font;
        bestSize = size;
        break;
      }
    }
    if (bestSize == largest) break;
  }
  if (bestSize == 0) best = MakeFont(QFont().family(), kSmallestPixelSize, weight);
  return best;
}

const QStringList& SansFamilies() {
  static const QStringList families = {
      "Microsoft Sans Serif", "Tahoma",    "Liberation Sans",       "Arial",
      "Nimbus Sans",          "Noto Sans", "DejaVu Sans Condensed", "DejaVu Sans",
  };
  return families;
}

}  // namespace

bool ButtonCaptionsFit(std::span<const ControlSpec> table, const QFont& font) {
  const QFontMetrics metrics(font);
  for (const ControlSpec& spec : table) {
    if (spec.kind != ControlKind::ButtonLabel) continue;
    if (metrics.height() > spec.rect.h) return false;
    if (metrics.horizontalAdvance(ToQString(spec.caption)) > spec.rect.w) return false;
  }
  return true;
}

bool PanelTextsFit(std::span<const ControlSpec> table, const QFont& font) {
  const QFontMetrics metrics(font);
  for (const ControlSpec& spec : table) {
    if (spec.kind != ControlKind::TextLabel) continue;
    const QRect area(0, 0, spec.rect.w, spec.rect.h);
    const QRect needed = metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                              platform::BreakAtSpaceRuns(ToQString(spec.caption)));
    if (needed.width() > area.width() || needed.height() > area.height()) return false;
  }
  return true;
}

QFont ButtonLabelFont(std::span<const ControlSpec> table) {
  QStringList families = SansFamilies();
  families.prepend(ToQString(face::kButtonFontFamily));
  return LargestFitting(families, kButtonPixelSize, face::kButtonFontWeight,
                        [&](const QFont& font) { return ButtonCaptionsFit(table, font); });
}

QFont FaceDefaultFont(std::span<const ControlSpec> table) {
  QStringList families = SansFamilies();
  families.prepend("MS Sans Serif");
  return LargestFitting(families, kDefaultPixelSize, QFont::Normal,
                        [&](const QFont& font) { return PanelTextsFit(table, font); });
}

}  // namespace quillix
