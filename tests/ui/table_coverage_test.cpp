// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// The words and acceptance tables are written from the pictures, each row a literal. This
// checks only that they leave no control of the calculator out: a key added to the face
// without its words and its effect written down fails here, by name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calculator_on_screen.h"
#include "face_table.h"
#include "table_points.h"

namespace quillix {
namespace {

using TablesCoverTheFace = testing::CalculatorOnScreen<>;

TEST_F(TablesCoverTheFace, EveryActingControlIsInTheWordsAndAcceptanceTables) {
  // The names of the controls the points reach as the window stands at start, where every
  // acting control is shown.
  const auto namesAt = [this](const std::vector<QPoint>& points) {
    std::set<std::string> names;
    for (const QPoint& point : points) {
      if (const QWidget* control = form().childAt(point)) {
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
