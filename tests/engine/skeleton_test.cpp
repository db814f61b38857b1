/*
 * Checks that pressing one digit key makes the display show exactly that digit.
 */
#include <gtest/gtest.h>

#include "calc_engine.h"

TEST(Skeleton, DigitsAppend) {
  quillix::CalcEngine engine;
  engine.PressKey(quillix::KeyId::Digit7);
  EXPECT_EQ(engine.display().text, "7");
}
