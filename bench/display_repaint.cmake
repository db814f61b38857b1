# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
# Cost of showing display texts of megabytes in the calculator window; built on request and
# run by hand.
add_executable(display_repaint_bench EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/display_repaint.cpp)
target_link_libraries(display_repaint_bench PRIVATE quillix_ui Qt6::Test)
