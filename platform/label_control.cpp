// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "label_control.h"

#include <QPainter>
#include <algorithm>
#include <utility>

namespace quillix::platform {

namespace {
// Taken off both sides of a FitRight label only.
constexpr int kFitMargin = 2;  // keeps a fitted text off the display's edge
}  // namespace

// Each run of two or more spaces becomes one line break, while single spaces stay: "a  b c"
// becomes "a\nb c".
QString BreakAtSpaceRuns(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') {
      while (i < text.size() && text[i] == ' ') ++i;
      out += '\n';
    } else {
      out += text[i++];
    }
  }
  return out;
}

LabelControl::LabelControl(QWidget* parent, TextLayout layout)
    : Control(parent), layout_(layout), textColour_(palette().color(QPalette::WindowText)) {}

// Equal text neither repaints nor signals; otherwise the old text goes with textChanged, and the
// fitted layout is marked stale for the next paint.
void LabelControl::SetText(const QString& text) {
  if (text == text_) return;
  const QString before = std::exchange(text_, text);
  if (fitted_) fitted_->Forget();
  update();
  emit textChanged(before);
}

// `font` must not be null: the widget font becomes Wanted(), while measuring and painting use
// Installed().
void LabelControl::SetPreferredFont(std::shared_ptr<const PreferredFont> font) {
  preferredFont_ = std::move(font);
  setFont(preferredFont_->Wanted());
  if (fitted_) fitted_->Forget();
  update();
}

void LabelControl::SetFill(std::optional<QColor> fill) {
  fill_ = fill;
  update();
}

void LabelControl::SetTextColour(const QColor& colour) {
  textColour_ = colour;
  update();
}

QRect LabelControl::TextArea() const {
  switch (layout_) {
    case TextLayout::Centred:
    case TextLayout::WrappedAtSpaces:
      return rect();
    case TextLayout::FitRight:
      return rect().adjusted(kFitMargin, 0, -kFitMargin, 0);
  }
  return rect();
}

int LabelControl::LineHeight() const { return QFontMetrics(TextFont()).height(); }

QFont LabelControl::TextFont() const {
  return preferredFont_ ? preferredFont_->Installed() : font();
}

// Made on first use, and Fit redoes the layout only when the text, font or area width changed
// since the last call.
const FittedLine& LabelControl::Fitted() const {
  if (!fitted_) fitted_.emplace(kSmallestPixelSize);
  fitted_->Fit(text_, TextFont(), TextArea().width());
  return *fitted_;
}

// For FitRight with text this may be smaller than TextFont(), so measurements match the drawn
// size.
QFont LabelControl::DrawnFont() const {
  if (layout_ != TextLayout::FitRight || text_.isEmpty()) return TextFont();
  return Fitted().FittedFont();
}

QString LabelControl::ShownText() const {
  switch (layout_) {
    case TextLayout::Centred:
      return text_;
    case TextLayout::WrappedAtSpaces:
      return BreakAtSpaceRuns(text_);
    case TextLayout::FitRight:
      return Fitted().shown();
  }
  return text_;
}

// Wrapped text and offsets outside the text give an empty rectangle.
QRect LabelControl::CharacterRect(qsizetype offset) const {
  if (layout_ == TextLayout::WrappedAtSpaces || offset < 0 || offset >= text_.size()) return {};
  const QString shown = ShownText();
  // A cut text shows only its last characters, after an ellipsis that stands for the rest.
  const bool cut = shown != text_;
  // For a text of 10 characters shown as the ellipsis and 4 characters, firstShown is 6, and
  // offset 7 maps to shown index 2.
  const qsizetype firstShown = cut ? text_.size() - (shown.size() - 1) : 0;
  if (offset < firstShown) return {};
  const qsizetype at = offset - firstShown + (cut ? 1 : 0);

  // Measured with QFontMetrics of the drawn font, placed the way paintEvent places the text:
  // right-aligned for FitRight, centred otherwise.
  const QFontMetrics metrics(DrawnFont());
  const QRect area = TextArea();
  const int width = metrics.horizontalAdvance(shown);
  const int left = layout_ == TextLayout::FitRight ? area.right() + 1 - width
                                                   : area.left() + (area.width() - width) / 2;
  const int top = area.top() + (area.height() - metrics.height()) / 2;
  const int before = metrics.horizontalAdvance(shown.left(at));
  return {left + before, top, metrics.horizontalAdvance(shown.mid(at, 1)), metrics.height()};
}

qsizetype LabelControl::OffsetAt(QPoint point) const {
  if (layout_ == TextLayout::WrappedAtSpaces) return -1;
  // Only the drawn end of a long text can be under the point.
  const qsizetype from = std::max<qsizetype>(0, text_.size() - ShownText().size());
  for (qsizetype offset = from; offset < text_.size(); ++offset) {
    if (CharacterRect(offset).contains(point)) return offset;
  }
  return -1;
}

// A dark label paints nothing, not even the press shade, and lets mouse events pass to what lies
// under it.
void LabelControl::SetDark(bool dark) {
  if (dark == dark_) return;
  dark_ = dark;
  setAttribute(Qt::WA_TransparentForMouseEvents, dark);
  update();
}

void LabelControl::paintEvent(QPaintEvent*) {
  if (dark_) return;
  QPainter painter(this);
  // A painter takes the application's direction, not the widget's; the face's texts keep
  // the window's.
  painter.setLayoutDirection(layoutDirection());
  // Fill, then text, then the press overlay last, so the shade covers both.
  if (fill_) painter.fillRect(rect(), *fill_);
  if (!text_.isEmpty()) {
    // Without a preferred font the painter keeps the widget's own font.
    if (preferredFont_) painter.setFont(preferredFont_->Installed());
    painter.setPen(textColour_);
    switch (layout_) {
      case TextLayout::Centred:
        painter.drawText(TextArea(), Qt::AlignCenter | Qt::TextSingleLine, text_);
        break;
      case TextLayout::WrappedAtSpaces:
        painter.drawText(TextArea(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         BreakAtSpaceRuns(text_));
        break;
      case TextLayout::FitRight:
        Fitted().Draw(painter, TextArea());
        break;
    }
  }
  PaintPressedOverlay(painter);
}

}  // namespace quillix::platform
