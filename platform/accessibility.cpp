// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <algorithm>

#include "announcer.h"
#include "control.h"
#include "form.h"
#include "label_control.h"

namespace quillix::platform {

namespace {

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
        if (control->accessibleKind() != AccessibleKind::Decoration) listed.append(control);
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
// display), else by its text, and offers its text through the Text interface either way.
// A push button with a reading row offers its name as its text.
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

  // A label read while hidden is presented as shown, where it would be.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (ReadWhileHidden()) state.invisible = false;
    return state;
  }
  // A control withheld takes no room and offers no action. Its state stays as it was: a
  // screen reader keeps the visible state it first read, and Qt has no event to change it.
  QRect rect() const override {
    if (!control_->offered()) return {};
    if (!ReadWhileHidden()) return QAccessibleWidget::rect();
    return {widget()->mapToGlobal(QPoint(0, 0)), widget()->size()};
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
    if (Kind() == AccessibleKind::PushButton && control_->offered()) return {pressAction()};
    return {};
  }

  void doAction(const QString& actionName) override {
    if (!actionNames().contains(actionName)) return;
    Control* control = control_;
    if (control->IsBlockedByModal()) return;  // as a mouse click would be, until it closes
    QMetaObject::invokeMethod(
        control, [control] { control->Click(); }, Qt::QueuedConnection);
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
    if (!control_->offered() || (!widget()->isVisible() && !ReadWhileHidden())) return {};
    const QRect box = CharacterBox(offset);
    return box.isEmpty() ? QRect() : box.translated(widget()->mapToGlobal(QPoint(0, 0)));
  }
  int offsetAtPoint(const QPoint& screenPoint) const override {
    if (!widget()->isVisible() && !ReadWhileHidden()) return -1;
    const QPoint point = widget()->mapFromGlobal(screenPoint);
    if (Label()) return static_cast<int>(Label()->ReadOffsetAt(point));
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

  AccessibleKind Kind() const { return control_->accessibleKind(); }
  // The label whose text is read, when the control is one.
  LabelControl* Label() const {
    if (Kind() != AccessibleKind::Text) return nullptr;
    return qobject_cast<LabelControl*>(control_);
  }
  bool ReadsName() const {
    return Kind() == AccessibleKind::PushButton && control_->readingRow() >= 0;
  }
  // A hidden label that still reads, in a shown window.
  bool ReadWhileHidden() const {
    return Label() && Label()->ReadWhileHidden() && widget()->isHidden() &&
           widget()->parentWidget() && widget()->parentWidget()->isVisible();
  }
  // A name read as text ends in two blanks: the last lies on the row that orders the name's
  // line. Qt's bridge gives a character's extents as the box around it and the character
  // after it, so the first blank stays on the reading row with the name, and a click in the
  // middle of the first character's extents lands inside the button.
  QString Text() const {
    if (Label()) return Label()->ReadText();
    return ReadsName() ? widget()->accessibleName() + QStringLiteral("  ") : QString();
  }
  // In the control's coordinates: where a label draws the character, or for a name read as
  // text, the character's share of the button's width on its reading row, and the last
  // blank's across the button on its order row.
  QRect CharacterBox(int offset) const {
    if (Label()) return Label()->ReadCharacterRect(offset);
    const int count = characterCount();
    if (!ReadsName() || offset < 0 || offset >= count) return {};
    const int width = widget()->width();
    if (offset == count - 1) return {0, control_->orderRow(), width, 1};
    const int named = count - 1;
    const int left = offset * width / named;
    const int right = std::max(left + 1, (offset + 1) * width / named);
    return {left, control_->readingRow(), right - left, 1};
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

}  // namespace quillix::platform
