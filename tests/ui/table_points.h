// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <vector>

namespace quillix::testing {

// The points of the calculator window that the words table reads (words_test.cpp) and that
// the acceptance table clicks (acceptance_test.cpp), for the check that they reach every
// control that acts.
std::vector<QPoint> PointsTheWordsTableReads();
std::vector<QPoint> PointsTheAcceptanceTableClicks();

}  // namespace quillix::testing
