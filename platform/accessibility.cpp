// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QList>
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
struct Presentation {
  AccessibleKind kind = AccessibleKind::Decoration;
  int readingBlock = 0;
  bool offered = true;
  QString whenEmpty;  // the stand-ins of a text label
  QString whenDark;
  // A push button's place, laid out when first asked for after the latest Present().
  ReadingPlace place{-1, -1};
  int placedIn = -1;  // the layout it was placed in
};

// Counts the calls of Present(): the reading lines are laid out anew after each.
int layout = 0;

// The controls presented, until they go.
QHash<const QObject*, Presentation>& Presentations() {
  static QHash<const QObject*, Presentation> presentations;
  return presentations;
}

Presentation PresentationOf(const QObject* control) { return Presentations().value(control); }

Presentation& Presenting(Control& control) {
  auto& presentations = Presentations();
  if (!presentations.contains(&control)) {
    QObject::connect(&control, &QObject::destroyed, [object = static_cast<QObject*>(&control)] {
      Presentations().remove(object);
    });
  }
  return presentations[&control];
}

// What a text label reads while its text is `text`: the text, or a stand-in.
QString ReadText(const LabelControl& label, const QString& text) {
  const Presentation presentation = PresentationOf(&label);
  if (label.dark()) return presentation.whenDark;
  return text.isEmpty() ? presentation.whenEmpty : text;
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

// Lays out the reading lines of the push buttons beside `control` in its window, once.
void PlaceReadingLinesOf(const QWidget& control) {
  const QWidget* window = control.parentWidget();
  if (!window) return;
  std::vector<const QObject*> placed;
  std::vector<ReadingButton> buttons;
  int firstTop = INT_MAX;
  for (const QObject* child : window->children()) {
    const Presentation presentation = PresentationOf(child);
    if (presentation.kind != AccessibleKind::PushButton) continue;
    const QRect rect = static_cast<const QWidget*>(child)->geometry();
    placed.push_back(child);
    buttons.push_back({rect, presentation.readingBlock});
    firstTop = std::min(firstTop, rect.top());
  }
  // A text lying lower than the first line (a panel's, shown over the face) is read after
  // the buttons, not among them.
  int textBelow = INT_MAX;
  for (const QObject* child : window->children()) {
    if (PresentationOf(child).kind != AccessibleKind::Text) continue;
    const int top = static_cast<const QWidget*>(child)->geometry().top();
    if (top > firstTop) textBelow = std::min(textBelow, top);
  }
  const std::vector<ReadingPlace> places = PlaceReadingLines(buttons, textBelow);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    Presentation& presentation = Presentations()[placed[i]];
    presentation.place = places[i];
    presentation.placedIn = layout;
  }
}

// A window: its children are the controls that are not decorations, in creation order
// (bottom-most first, which reads the face top to bottom, left to right), then its
// announcer if it has one.
class FormAccessible final : public QAccessibleWidget {
 public:
  explicit FormAccessible(Form* form) : QAccessibleWidget(form, QAccessible::Window) {}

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
        if (PresentationOf(control).kind != AccessibleKind::Decoration) listed.append(control);
      } else if (auto* found = qobject_cast<Announcer*>(object)) {
        announcer = found;
      }
    }
    if (announcer) listed.append(announcer);
    return listed;
  }
};

// A control, presented by its kind, which is read at every call: Qt makes and keeps the
// interface at the first accessibility event, which may come before the kind is set.
// A push button is named in words and its Press action clicks it. The click runs later from
// the event loop, so that a modal box it opens does not hold up the assistive technology
// that asked for it. A text label is named by its accessible name when it has one (the
// display), else by its text, and offers what it reads through the Text interface either way.
// A push button offers its name as its text, placed where its window's reading lines put it.
class ControlAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ControlAccessible(Control* control) : QAccessibleWidget(control), control_(control) {}

  QAccessible::Role role() const override {
    switch (Kind()) {
      case AccessibleKind::PushButton:
        return QAccessible::Button;
      case AccessibleKind::Text:
        return QAccessible::StaticText;
      case AccessibleKind::Decoration:
        return QAccessible::Client;
    }
    return QAccessible::Client;
  }

  // A control withheld takes no room and offers no action. Its state stays as it was: a
  // screen reader keeps the visible state it first read, and Qt has no event to change it.
  QRect rect() const override {
    if (!Offered()) return {};
    return QAccessibleWidget::rect();
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && Label() && widget()->accessibleName().isEmpty()) {
      return Label()->text();
    }
    return QAccessibleWidget::text(t);
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) {
      return Label() || ReadsName() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }
    return QAccessibleWidget::interface_cast(t);
  }

  QStringList actionNames() const override {
    if (Kind() == AccessibleKind::PushButton && Offered()) return {pressAction()};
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

  // The text cannot be selected or edited, and has no caret.
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}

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
    const QPoint point = widget()->mapFromGlobal(screenPoint);
    if (Label() && !ReadsStandIn()) return static_cast<int>(Label()->OffsetAt(point));
    for (int offset = 0; offset < characterCount(); ++offset) {
      if (CharacterBox(offset).contains(point)) return offset;
    }
    return -1;
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  // The control this interface was made for; Qt drops the interface when the control goes.
  Control* const control_;

  AccessibleKind Kind() const { return PresentationOf(control_).kind; }
  bool Offered() const { return PresentationOf(control_).offered; }
  // The label whose text is read, when the control is one.
  LabelControl* Label() const {
    if (Kind() != AccessibleKind::Text) return nullptr;
    return qobject_cast<LabelControl*>(control_);
  }
  bool ReadsName() const { return Kind() == AccessibleKind::PushButton; }
  // Whether a label reads a stand-in now, in place of a text it shows.
  bool ReadsStandIn() const { return Label() && (Label()->dark() || Label()->text().isEmpty()); }
  // A name read as text ends in two blanks: the last lies on the row that places the name's
  // line. Qt's bridge gives a character's extents as the box around it and the character
  // after it, so the first blank stays on the reading row with the name, and a click in the
  // middle of the first character's extents lands inside the button.
  QString Text() const {
    if (Label()) return ReadText(*Label(), Label()->text());
    return ReadsName() ? widget()->accessibleName() + QStringLiteral("  ") : QString();
  }
  // In the control's coordinates: where a label draws the character, or a stand-in's share
  // of the label's width at the height a text is drawn; for a name read as text, the
  // character's share of the button's width on its reading row, and the last blank's across
  // the button on its line's top row.
  QRect CharacterBox(int offset) const {
    const int count = characterCount();
    if (offset < 0 || offset >= count) return {};
    if (LabelControl* label = Label()) {
      if (!ReadsStandIn()) return label->CharacterRect(offset);
      const QRect area = label->TextArea();
      const int height = label->LineHeight();
      const auto edge = [&](int at) { return area.left() + at * area.width() / count; };
      return {edge(offset), area.top() + (area.height() - height) / 2,
              std::max(1, edge(offset + 1) - edge(offset)), height};
    }
    if (!ReadsName()) return {};
    const ReadingPlace place = Place();
    const int width = widget()->width();
    const int y = widget()->y();
    if (offset == count - 1) return {0, place.topRow - y, width, 1};
    const int named = count - 1;
    const int left = offset * width / named;
    const int right = std::max(left + 1, (offset + 1) * width / named);
    return {left, place.row - y, right - left, 1};
  }
  ReadingPlace Place() const {
    if (PresentationOf(control_).placedIn != layout) PlaceReadingLinesOf(*control_);
    return PresentationOf(control_).place;
  }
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

QAccessibleInterface* CreateInterface(const QString&, QObject* object) {
  if (auto* form = qobject_cast<Form*>(object)) return new FormAccessible(form);
  if (auto* control = qobject_cast<Control*>(object)) return new ControlAccessible(control);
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
  if (kind == AccessibleKind::Decoration && !Presentations().contains(&control)) return;
  ++layout;
  Presentation& presentation = Presenting(control);
  const bool wasText = presentation.kind == AccessibleKind::Text;
  presentation.kind = kind;
  presentation.readingBlock = readingBlock;
  auto* label = qobject_cast<LabelControl*>(&control);
  if (label && kind == AccessibleKind::Text && !wasText) {
    QObject::connect(label, &LabelControl::textChanged, label, [label](const QString& before) {
      if (!QAccessible::isActive()) return;  // no bridge listens
      NotifyTextChanged(label, ReadText(*label, before), ReadText(*label, label->text()));
    });
  }
}

void SetOffered(Control& control, bool offered) {
  Presentation& presentation = Presenting(control);
  if (offered == presentation.offered) return;
  presentation.offered = offered;
  if (!QAccessible::isActive() || control.isHidden()) return;
  // Assistive technology sees it take its place or give it up.
  QAccessibleEvent event(&control, QAccessible::LocationChanged);
  QAccessible::updateAccessibility(&event);
}

void SetStandIns(LabelControl& label, const QString& whenEmpty, const QString& whenDark) {
  Presentation& presentation = Presenting(label);
  presentation.whenEmpty = whenEmpty;
  presentation.whenDark = whenDark;
}

}  // namespace quillix::platform
