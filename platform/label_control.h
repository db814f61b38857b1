// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>
#include <memory>
#include <optional>

#include "control.h"
#include "fitted_line.h"
#include "preferred_font.h"

namespace quillix::platform {

// How a label lays out its text in its fixed rectangle.
enum class TextLayout {
  // One line, centred.
  Centred,
  // Word wrap at spaces from the top-left corner; a run of two or more spaces ends the line,
  // as it would fill the rest of the line in the layout the text was written for.
  WrappedAtSpaces,
  // One line at the right edge. A text too wide shrinks down to a legible size, and past
  // that shows its last characters behind a leading ellipsis.
  FitRight,
};

// A text label: transparent or filled, with a text colour and a font, taking clicks anywhere
// in its rectangle even where nothing is painted.
class LabelControl : public Control {
  Q_OBJECT

 public:
  LabelControl(QWidget* parent, TextLayout layout);

  // Sets the text and emits textChanged() when it differs.
  void SetText(const QString& text);
  const QString& text() const { return text_; }
  void SetFill(std::optional<QColor> fill);
  void SetTextColour(const QColor& colour);
  const QColor& textColour() const { return textColour_; }

  // Draws the text in the preferred font's first installed family, chosen at the first paint;
  // the widget's font becomes the font wanted.
  void SetPreferredFont(std::shared_ptr<const PreferredFont> font);
  // The font the text is drawn with now: the widget's font or the preferred font's installed
  // family, and for a FitRight label the smaller size a long text shrinks it to.
  QFont DrawnFont() const;
  // The text as drawn: what a FitRight label shows of a text too wide, or the wrapped text.
  QString ShownText() const;

  // Where the character at `offset` of the text is drawn, in the label's coordinates: empty
  // for a character cut off, and for every character of a wrapped text.
  QRect CharacterRect(qsizetype offset) const;
  // The offset of the character drawn at `point` (label coordinates), or -1.
  qsizetype OffsetAt(QPoint point) const;

  // The rectangle the text is laid out in, and the height of one line of it.
  QRect TextArea() const;
  int LineHeight() const;

  // A dark label paints nothing and lets clicks through to what lies beneath it, but keeps its
  // place: assistive technology still finds it there.
  void SetDark(bool dark);
  bool dark() const { return dark_; }

  // The smallest pixel size a FitRight label shrinks to before it cuts the text.
  static constexpr int kSmallestPixelSize = 7;

 signals:
  // The text changed from `before` to text().
  void textChanged(const QString& before);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The font a text is laid out in before a FitRight label shrinks it.
  QFont TextFont() const;
  // Lays out a FitRight text for the current text, font and size, unless it is already.
  const FittedLine& Fitted() const;

  TextLayout layout_;
  QString text_;
  // Only a FitRight label has one: most labels never fit a text, and a layout's glyph run
  // and raw font cost an allocation each to construct.
  mutable std::optional<FittedLine> fitted_;
  std::shared_ptr<const PreferredFont> preferredFont_;
  std::optional<QColor> fill_;
  QColor textColour_;
  bool dark_ = false;
};

// The text with every run of two or more spaces replaced by a line break.
QString BreakAtSpaceRuns(const QString& text);

}  // namespace quillix::platform
