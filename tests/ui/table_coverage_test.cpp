// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The words and acceptance tables are written from the pictures, each row a literal. This
// checks only that they leave no control of the calculator out: a key added to the face
// without its words and its effect written down fails here, by name.
#include <gtest/gtest.h>

#include <QTest>
#include <set>
#include <string>

#include "face_table.h"
#include "main_window.h"
#include "table_points.h"
#include "window_test_support.h"

namespace quillix {
namespace {

TEST(TablesCoverTheFace, EveryActingControlIsInTheWordsAndAcceptanceTables) {
  testing::ScriptedDialogs dialogs;
  testing::RecordingProgramEnd end;
  MainWindow main(dialogs, end);
  main.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.form()));
  // The names of the controls the points reach as the window stands at start, where every
  // acting control is shown.
  const auto namesAt = [&main](const std::vector<QPoint>& points) {
    std::set<std::string> names;
    for (const QPoint& point : points) {
      if (const QWidget* control = main.form().childAt(point)) {
        names.insert(control->objectName().toStdString());
      }
    }
    return names;
  };
  const std::set<std::string> read = namesAt(testing::PointsTheWordsTableReads());
  const std::set<std::string> clicked = namesAt(testing::PointsTheAcceptanceTableClicks());
  for (const MainRow& row : face::FaceTable) {
    if (!row.Acts()) continue;
    const std::string name(row.name);
    EXPECT_TRUE(read.contains(name)) << name << " (" << row.Caption() << ") has no words row";
    EXPECT_TRUE(clicked.contains(name)) << name << " (" << row.Caption() << ") is never clicked";
  }
}

}  // namespace
}  // namespace quillix
