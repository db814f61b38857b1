#include "label_control.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "accessibility.h"

namespace quillix::platform {

namespace {
constexpr int kFitMargin = 2;  // keeps a fitted text off the display's edge
constexpr QChar kEllipsis(0x2026);
}  // namespace

QString ShowableTail(const QString& text, int width) {
  const qsizetype longest = kMostCharactersPerPixel * std::max(width, 1);
  if (text.size() <= longest) return text;
  qsizetype start = text.size() - longest;
  if (text[start].isLowSurrogate()) ++start;  // never split a character in two
  return text.mid(start);
}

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

void LabelControl::SetText(const QString& text) {
  if (text == text_) return;
  const QString before = std::exchange(text_, text);
  update();
  NotifyTextChanged(this, before, text_);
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

QFont LabelControl::FittedFont() const {
  QFont fitted = font();
  if (layout_ != TextLayout::FitRight || text_.isEmpty()) return fitted;
  const int width = TextArea().width();
  int pixels = QFontInfo(fitted).pixelSize();
  const QString tail = ShowableTail(text_, width);
  if (tail.size() < text_.size()) {
    // Too long to fit at any size: straight to the smallest, with no measuring at all.
    if (pixels > kSmallestPixelSize) fitted.setPixelSize(kSmallestPixelSize);
    return fitted;
  }
  while (QFontMetrics(fitted).horizontalAdvance(tail) > width && pixels > kSmallestPixelSize) {
    fitted.setPixelSize(--pixels);
  }
  return fitted;
}

QString LabelControl::ShownText() const {
  switch (layout_) {
    case TextLayout::Centred:
      return text_;
    case TextLayout::WrappedAtSpaces:
      return BreakAtSpaceRuns(text_);
    case TextLayout::FitRight: {
      const int width = TextArea().width();
      const QString tail = ShowableTail(text_, width);
      const QString shown = QFontMetrics(FittedFont()).elidedText(tail, Qt::ElideLeft, width);
      // A cut text always says so, even in the odd case where its tail fits after all.
      if (tail.size() < text_.size() && !shown.startsWith(kEllipsis)) return kEllipsis + shown;
      return shown;
    }
  }
  return text_;
}

void LabelControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (fill_) painter.fillRect(rect(), *fill_);
  if (!text_.isEmpty()) {
    painter.setPen(textColour_);
    painter.setFont(FittedFont());
    int flags = 0;
    switch (layout_) {
      case TextLayout::Centred:
        flags = Qt::AlignCenter | Qt::TextSingleLine;
        break;
      case TextLayout::WrappedAtSpaces:
        flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        break;
      case TextLayout::FitRight:
        flags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
        break;
    }
    painter.drawText(TextArea(), flags, ShownText());
  }
  PaintPressedOverlay(painter);
}

}  // namespace quillix::platform
