// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// A screen reader's Press on the calculator while a real modal dialog is open in front of it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QTest>
#include <functional>

#include "calculator_on_screen.h"
#include "face_table.h"

namespace quillix {
namespace {

// While modal dialogs are open: runs `inside` once on the first, counts how many are open
// at once, and cancels each after it has stood for 200 ms (queued calls have all run by then).
class ModalWatch {
 public:
  explicit ModalWatch(std::function<void()> inside) : inside_(std::move(inside)) {}
  int mostOpenAtOnce() const { return mostOpen_; }

 private:
  void Look(QDialog& dialog, std::chrono::milliseconds open) {
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (qobject_cast<QDialog*>(window) && window->isVisible()) ++shown;
    }
    mostOpen_ = std::max(mostOpen_, shown);
    if (inside_) std::exchange(inside_, nullptr)();
    if (open >= std::chrono::milliseconds(200)) dialog.reject();
  }

  std::function<void()> inside_;
  int mostOpen_ = 0;
  testing::DialogWaiter waiter_{
      [this](QDialog& dialog, std::chrono::milliseconds open) { Look(dialog, open); }};
};

using PressBehindModalTest = testing::CalculatorOnScreen<platform::QtDialogs>;

TEST_F(PressBehindModalTest, KeysPressedWhileAFaultIsShownDoNothing) {
  Click(KeyId::Digit7);
  Click(KeyId::Divide);
  Click(KeyId::Digit0);
  QString shownWithTheBox;
  ModalWatch watch([&] {
    shownWithTheBox = Display();
    PressSpoken("7");
    PressSpoken("reciprocal");
  });
  Click(KeyId::Equals);  // opens "Cannot divide by zero." and waits for OK
  EXPECT_EQ(1, watch.mostOpenAtOnce());
  EXPECT_EQ(shownWithTheBox, Display());
}

TEST_F(PressBehindModalTest, QueuedPressesBehindTheFirstBoxOpenNoMoreBoxes) {
  ModalWatch watch(nullptr);
  for (int i = 0; i < 5; ++i) PressSpoken("reciprocal");  // 1/x of nothing: division by zero
  QTest::qWait(50);                                       // runs the queued clicks
  EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(1, watch.mostOpenAtOnce());
}

TEST_F(PressBehindModalTest, KeysPressedWhileChoosingAColourDoNothing) {
  ModalWatch watch([&] { PressSpoken("7"); });
  Click(MainAction::Font);
  EXPECT_EQ(1, watch.mostOpenAtOnce());
  EXPECT_EQ(QString(), Display());
  EXPECT_EQ(QColor(Qt::black), main_.digital().textColour());
}

}  // namespace
}  // namespace quillix
