// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QList>
#include <QPointer>
#include <algorithm>
#include <climits>
#include <vector>

#include "announcer.h"
#include "control.h"
#include "form.h"
#include "label_control.h"
#include "reading_lines.h"

namespace quillix::platform {

namespace {

// What assistive technology is told of a control beside what the control itself knows.
struct Facts {
  AccessibleKind kind = AccessibleKind::Decoration;
  int readingBlock = 0;
  bool offered = true;
  QString whenEmpty;  // the stand-ins of a text label
  QString whenDark;
};

// The presentation of one window's controls, held by the window (its child), so that it goes
// with it: the facts of each control presented, and the places of the push buttons' reading
// lines, laid out when first asked for after the latest control of this window was presented.
class WindowPresentation final : public QObject {
 public:
  explicit WindowPresentation(QWidget* window) : QObject(window), window_(window) {}

  // The window's presentation; made the first time when `make`, else nullptr until then.
  static WindowPresentation* Of(const QWidget* window, bool make) {
    if (!window) return nullptr;
    for (QObject* child : window->children()) {
      if (auto* presentation = dynamic_cast<WindowPresentation*>(child)) return presentation;
    }
    return make ? new WindowPresentation(const_cast<QWidget*>(window)) : nullptr;
  }

  Facts FactsOf(const QObject* control) const { return facts_.value(control); }
  Facts& Presenting(Control& control) {
    if (!facts_.contains(&control)) {
      QObject::connect(&control, &QObject::destroyed, this,
                       [this, key = static_cast<const QObject*>(&control)] {
                         facts_.remove(key);
                         places_.clear();
                       });
    }
    return facts_[&control];
  }
  void Present(Control& control, AccessibleKind kind, int readingBlock) {
    Facts& facts = Presenting(control);
    facts.kind = kind;
    facts.readingBlock = readingBlock;
    places_.clear();
  }
  ReadingPlace PlaceOf(const QObject* control) {
    if (places_.isEmpty()) LayOutLines();
    return places_.value(control, ReadingPlace{-1, -1});
  }

 private:
  // Lays out the reading lines of the window's push buttons, once.
  void LayOutLines() {
    std::vector<const QObject*> placed;
    std::vector<ReadingButton> buttons;
    int firstTop = INT_MAX;
    for (const QObject* child : window_->children()) {
      const Facts facts = FactsOf(child);
      if (facts.kind != AccessibleKind::PushButton) continue;
      const QRect rect = static_cast<const QWidget*>(child)->geometry();
      placed.push_back(child);
      buttons.push_back({rect, facts.readingBlock});
      firstTop = std::min(firstTop, rect.top());
    }
    // A text lying lower than the first line (a panel's, shown over the face) is read after
    // the buttons, not among them.
    int textBelow = INT_MAX;
    for (const QObject* child : window_->children()) {
      if (FactsOf(child).kind != AccessibleKind::Text) continue;
      const int top = static_cast<const QWidget*>(child)->geometry().top();
      if (top > firstTop) textBelow = std::min(textBelow, top);
    }
    const std::vector<ReadingPlace> places = PlaceReadingLines(buttons, textBelow);
    for (std::size_t i = 0; i < placed.size(); ++i) places_.insert(placed[i], places[i]);
  }

  QWidget* const window_;
  QHash<const QObject*, Facts> facts_;
  QHash<const QObject*, ReadingPlace> places_;  // empty until laid out
};

WindowPresentation& PresentationFor(const Control& control) {
  return *WindowPresentation::Of(control.parentWidget(), true);
}

// The presentation of the window `window`, looked up once it exists: a window's interface may
// be made before its first control is presented.
class PresentationOfWindow {
 public:
  explicit PresentationOfWindow(const QWidget* window) : window_(window) {}
  WindowPresentation* get() const {
    if (!presentation_) presentation_ = WindowPresentation::Of(window_, false);
    return presentation_;
  }
  // The facts of a control, or a decoration's while the window presents nothing.
  Facts FactsOf(const QObject* control) const {
    const WindowPresentation* presentation = get();
    return presentation ? presentation->FactsOf(control) : Facts{};
  }

 private:
  const QWidget* window_;
  mutable QPointer<WindowPresentation> presentation_;
};

// What a text label reads while its text is `text`: the text, or a stand-in.
QString ReadText(const LabelControl& label, const Facts& facts, const QString& text) {
  if (label.dark()) return facts.whenDark;
  return text.isEmpty() ? facts.whenEmpty : text;
}

// Tells assistive technology that a label's text changed from `before` to `after`.
void NotifyTextChanged(QWidget* label, const QString& before, const QString& after) {
  // A typed character only extends the text: announce just what was added, so a screen
  // reader says the new digit, and a long display is not sent over the bus on every key.
  if (after.size() > before.size() && after.startsWith(before)) {
    QAccessibleTextInsertEvent event(label, static_cast<int>(before.size()),
                                     after.mid(before.size()));
    QAccessible::updateAccessibility(&event);
    return;
  }
  QAccessibleTextUpdateEvent event(label, 0, before, after);
  QAccessible::updateAccessibility(&event);
}

// A window: its children are the controls that are neither decorations nor withheld, in
// creation order (bottom-most first, which reads the face top to bottom, left to right), then
// its announcer if it has one.
class FormAccessible final : public QAccessibleWidget {
 public:
  explicit FormAccessible(Form* form)
      : QAccessibleWidget(form, QAccessible::Window), presentation_(form) {}

  int childCount() const override { return static_cast<int>(Announced().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> controls = Announced();
    if (index < 0 || index >= controls.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(controls[index]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return static_cast<int>(Announced().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> Announced() const {
    QList<QWidget*> listed;
    Announcer* announcer = nullptr;
    for (QObject* object : widget()->children()) {
      if (auto* control = qobject_cast<Control*>(object)) {
        const Facts facts = presentation_.FactsOf(control);
        if (facts.kind != AccessibleKind::Decoration && facts.offered) listed.append(control);
      } else if (auto* found = qobject_cast<Announcer*>(object)) {
        announcer = found;
      }
    }
    if (announcer) listed.append(announcer);
    return listed;
  }

  PresentationOfWindow presentation_;
};

// A control that assistive technology reads as text: a push button its name, a text label
// its text. Neither can be selected or edited, nor has a caret.
class ReadControlAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  ReadControlAccessible(Control* control, QAccessible::Role role)
      : QAccessibleWidget(control, role),
        control_(control),
        presentation_(control->parentWidget()) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}

  QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
  QString text(int startOffset, int endOffset) const override {
    const QString all = Text();
    if (endOffset < 0 || endOffset > all.size()) endOffset = static_cast<int>(all.size());
    if (startOffset < 0 || startOffset > endOffset) return {};
    return all.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Text().size()); }
  // Screen coordinates, as the interface wants them.
  QRect characterRect(int offset) const override {
    if (!Offered() || !widget()->isVisible()) return {};
    const QRect box = CharacterBox(offset);
    return box.isEmpty() ? QRect() : box.translated(widget()->mapToGlobal(QPoint(0, 0)));
  }
  int offsetAtPoint(const QPoint& screenPoint) const override {
    if (!widget()->isVisible()) return -1;
    return OffsetAt(widget()->mapFromGlobal(screenPoint));
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 protected:
  Facts Presented() const { return presentation_.FactsOf(control_); }
  bool Offered() const { return Presented().offered; }
  // What is read, and where each character of it lies in the control's coordinates.
  virtual QString Text() const = 0;
  virtual QRect CharacterBox(int offset) const = 0;
  virtual int OffsetAt(const QPoint& point) const {
    for (int offset = 0; offset < characterCount(); ++offset) {
      if (CharacterBox(offset).contains(point)) return offset;
    }
    return -1;
  }

  // The control this interface was made for; Qt drops the interface when the control goes.
  Control* const control_;
  PresentationOfWindow presentation_;
};

// A push button: named in words, and its Press action clicks it. The click runs later from
// the event loop, so that a modal box it opens does not hold up the assistive technology
// that asked for it. It offers its name as its text, placed where its window's reading lines
// put it. While withheld it takes no room and offers no action; its state stays as it was: a
// screen reader keeps the visible state it first read, and Qt has no event to change it.
class ButtonAccessible final : public ReadControlAccessible {
 public:
  explicit ButtonAccessible(Control* control)
      : ReadControlAccessible(control, QAccessible::Button) {}

  QRect rect() const override {
    if (!Offered()) return {};
    return QAccessibleWidget::rect();
  }

  QStringList actionNames() const override {
    if (Offered()) return {pressAction()};
    return {};
  }

  void doAction(const QString& actionName) override {
    if (!actionNames().contains(actionName)) return;
    Control* control = control_;
    if (control->IsBlockedByModal()) return;  // as a mouse click would be, until it closes
    const auto click = [control] { control->Click(); };
    QMetaObject::invokeMethod(control, click, Qt::QueuedConnection);
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // The name ends in two blanks: the last lies on the row that places the name's line. Qt's
  // bridge gives a character's extents as the box around it and the character after it, so
  // the first blank stays on the reading row with the name, and a click in the middle of the
  // first character's extents lands inside the button.
  QString Text() const override { return widget()->accessibleName() + QStringLiteral("  "); }
  // The character's share of the button's width on its reading row, and the last blank's
  // across the button on its line's top row.
  QRect CharacterBox(int offset) const override {
    const int count = characterCount();
    WindowPresentation* presentation = presentation_.get();
    if (offset < 0 || offset >= count || !presentation) return {};
    const ReadingPlace place = presentation->PlaceOf(control_);
    const int width = widget()->width();
    const int y = widget()->y();
    if (offset == count - 1) return {0, place.topRow - y, width, 1};
    const int named = count - 1;
    const int left = offset * width / named;
    const int right = std::max(left + 1, (offset + 1) * width / named);
    return {left, place.row - y, right - left, 1};
  }
};

// A text label: named by its accessible name when it has one (the display), else by its
// text, and offering what it reads through the Text interface either way.
class TextAccessible final : public ReadControlAccessible {
 public:
  explicit TextAccessible(LabelControl* label)
      : ReadControlAccessible(label, QAccessible::StaticText), label_(label) {}

  QRect rect() const override {
    if (!Offered()) return {};
    return QAccessibleWidget::rect();
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return label_->text();
    return QAccessibleWidget::text(t);
  }

 private:
  // Whether the label reads a stand-in now, in place of a text it shows.
  bool ReadsStandIn() const { return label_->dark() || label_->text().isEmpty(); }
  QString Text() const override { return ReadText(*label_, Presented(), label_->text()); }
  // Where the label draws the character, or a stand-in's share of the label's width at the
  // height a text is drawn.
  QRect CharacterBox(int offset) const override {
    const int count = characterCount();
    if (offset < 0 || offset >= count) return {};
    if (!ReadsStandIn()) return label_->CharacterRect(offset);
    const QRect area = label_->TextArea();
    const int height = label_->LineHeight();
    const auto edge = [&](int at) { return area.left() + at * area.width() / count; };
    return {edge(offset), area.top() + (area.height() - height) / 2,
            std::max(1, edge(offset + 1) - edge(offset)), height};
  }
  int OffsetAt(const QPoint& point) const override {
    if (!ReadsStandIn()) return static_cast<int>(label_->OffsetAt(point));
    return ReadControlAccessible::OffsetAt(point);
  }

  LabelControl* const label_;
};

// The announcer's notification, named by what it said last.
class NoticeAccessible final : public QAccessibleWidget {
 public:
  explicit NoticeAccessible(const Announcer* announcer)
      : QAccessibleWidget(announcer->notice(), QAccessible::Notification), announcer_(announcer) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return announcer_->said();
    return QAccessibleWidget::text(t);
  }

 private:
  const Announcer* announcer_;
};

// A control's interface, chosen once by the kind it was presented as when it was made.
QAccessibleInterface* ControlInterface(Control* control) {
  const WindowPresentation* presentation = WindowPresentation::Of(control->parentWidget(), false);
  const AccessibleKind kind =
      presentation ? presentation->FactsOf(control).kind : AccessibleKind::Decoration;
  switch (kind) {
    case AccessibleKind::PushButton:
      return new ButtonAccessible(control);
    case AccessibleKind::Text:
      if (auto* label = qobject_cast<LabelControl*>(control)) return new TextAccessible(label);
      return new QAccessibleWidget(control, QAccessible::Client);
    case AccessibleKind::Decoration:
      return new QAccessibleWidget(control, QAccessible::Client);
  }
  return new QAccessibleWidget(control, QAccessible::Client);
}

QAccessibleInterface* CreateInterface(const QString&, QObject* object) {
  if (auto* form = qobject_cast<Form*>(object)) return new FormAccessible(form);
  if (auto* control = qobject_cast<Control*>(object)) return ControlInterface(control);
  if (auto* announcer = qobject_cast<Announcer*>(object)) {
    return new QAccessibleWidget(announcer, QAccessible::StatusBar);
  }
  if (auto* announcer = qobject_cast<Announcer*>(object ? object->parent() : nullptr)) {
    if (object == announcer->notice()) return new NoticeAccessible(announcer);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(CreateInterface); }

void Present(Control& control, AccessibleKind kind, int readingBlock) {
  WindowPresentation& presentation = PresentationFor(control);
  const bool wasText = presentation.FactsOf(&control).kind == AccessibleKind::Text;
  presentation.Present(control, kind, readingBlock);
  auto* label = qobject_cast<LabelControl*>(&control);
  if (label && kind == AccessibleKind::Text && !wasText) {
    QObject::connect(label, &LabelControl::textChanged, &presentation,
                     [label, presentation = &presentation](const QString& before) {
                       if (!QAccessible::isActive()) return;  // no bridge listens
                       const Facts facts = presentation->FactsOf(label);
                       NotifyTextChanged(label, ReadText(*label, facts, before),
                                         ReadText(*label, facts, label->text()));
                     });
  }
}

void SetOffered(Control& control, bool offered) {
  Facts& facts = PresentationFor(control).Presenting(control);
  if (offered == facts.offered) return;
  facts.offered = offered;
  if (!QAccessible::isActive() || control.isHidden()) return;
  // Assistive technology sees it join its window's children or leave them. Leaving the tree,
  // not only its room, is what every screen reader honours: one reads a child without room as
  // lying at the window's corner, and a state (not showing) would be kept stale by a client's
  // cache, as Qt tells only the showing half of it.
  QAccessibleEvent event(&control,
                         offered ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
  QAccessible::updateAccessibility(&event);
}

void SetStandIns(LabelControl& label, const QString& whenEmpty, const QString& whenDark) {
  Facts& facts = PresentationFor(label).Presenting(label);
  facts.whenEmpty = whenEmpty;
  facts.whenDark = whenDark;
}

}  // namespace quillix::platform
