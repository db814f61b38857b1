// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "calc_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

#include "engine_test_support.h"

namespace quillix {
namespace {

using Kind = CalcValue::Kind;
// The bounds of a 32-bit Long; the cases below show that a Long result past either one widens to
// Double instead of faulting.
constexpr std::int32_t kLongMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLongMin = std::numeric_limits<std::int32_t>::min();

// Narrows to the 16-bit Integer kind, so cases can be written with plain int literals; every value
// passed here fits in -32768..32767.
CalcValue Int(int value) { return CalcValue::Integer(static_cast<std::int16_t>(value)); }

// One binary operation, its operands in order, and the value it must produce without a fault.
struct ArithmeticCase {
  const char* name;
  // Takes the left operand first, which is what DivisionIsLeftOverRight checks: 1.0 / 4 gives
  // 0.25, not 4.
  Result<CalcValue> (*operation)(const CalcValue&, const CalcValue&);
  CalcValue left;
  CalcValue right;
  CalcValue expected;
};

// Shown in the test listing and in failures instead of the case's raw bytes.
void PrintTo(const ArithmeticCase& c, std::ostream* out) { *out << c.name; }

class CalcValueArithmetic : public testing::TestWithParam<ArithmeticCase> {};

// Each case must succeed; for example 200 * 200 = 40000 exceeds the Integer maximum of 32767, so
// the result must come back as Long(40000).
TEST_P(CalcValueArithmetic, WidensInsteadOfFailing) {
  const ArithmeticCase& c = GetParam();
  const Result<CalcValue> result = c.operation(c.left, c.right);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value(), c.expected);
}

// The Long product is exact in a double: (2^31 - 1)^2 = 2^62 - 2^32 + 1 = 4611686014132420609. An
// Empty operand acts as Integer zero, so Empty * Long(5) gives Long(0).
INSTANTIATE_TEST_SUITE_P(
    Promotion, CalcValueArithmetic,
    testing::Values(
        ArithmeticCase{"IntegerTimesIntegerGivesLong", Multiply, Int(200), Int(200),
                       CalcValue::Long(40000)},
        ArithmeticCase{"SmallProductStaysInteger", Multiply, Int(100), Int(300), Int(30000)},
        ArithmeticCase{"IntegerSumPastLimitGivesLong", Add, Int(32767), Int(1),
                       CalcValue::Long(32768)},
        ArithmeticCase{"IntegerDifferencePastLimitGivesLong", Subtract, Int(-32768), Int(1),
                       CalcValue::Long(-32769)},
        ArithmeticCase{"LargestLongPlusOneGivesDouble", Add, CalcValue::Long(kLongMax), Int(1),
                       CalcValue::Double(2147483648.0)},
        ArithmeticCase{"LowestLongMinusOneGivesDouble", Subtract, CalcValue::Long(kLongMin), Int(1),
                       CalcValue::Double(-2147483649.0)},
        ArithmeticCase{"LongTimesLongGivesDouble", Multiply, CalcValue::Long(kLongMax),
                       CalcValue::Long(kLongMax), CalcValue::Double(4611686014132420609.0)},
        ArithmeticCase{"LongWithSmallResultStaysLong", Add, CalcValue::Long(5), Int(1),
                       CalcValue::Long(6)},
        ArithmeticCase{"EmptyCountsAsIntegerZero", Add, CalcValue(), CalcValue(), Int(0)},
        ArithmeticCase{"EmptyTimesLongIsLong", Multiply, CalcValue(), CalcValue::Long(5),
                       CalcValue::Long(0)},
        ArithmeticCase{"DoubleOnEitherSideGivesDouble", Add, Int(1), CalcValue::Double(2.0),
                       CalcValue::Double(3.0)},
        ArithmeticCase{"EmptyMinusDouble", Subtract, CalcValue(), CalcValue::Double(2.5),
                       CalcValue::Double(-2.5)},
        ArithmeticCase{"DivisionOfIntegersGivesDouble", Divide, Int(6), Int(3),
                       CalcValue::Double(2.0)},
        ArithmeticCase{"DivisionIsLeftOverRight", Divide, CalcValue::Double(1.0),
                       CalcValue::Long(4), CalcValue::Double(0.25)}),
    [](const testing::TestParamInfo<ArithmeticCase>& info) {
      // The case name becomes the GoogleTest name, so it may hold only letters, digits and
      // underscores.
      return std::string(info.param.name);
    });

// Every zero is rejected, Empty and the negative zero included, and the dividend's kind does not
// matter.
TEST(CalcValueFaults, ZeroDivisorIsDivisionByZeroWhateverItsKind) {
  for (const CalcValue& zero :
       {CalcValue(), Int(0), CalcValue::Long(0), CalcValue::Double(0.0), CalcValue::Double(-0.0)}) {
    const Result<CalcValue> result = Divide(CalcValue::Double(1.0), zero);
    ASSERT_FALSE(result.ok()) << DescribeValue(zero);
    EXPECT_EQ(result.fault().kind, FaultKind::DivisionByZero);
  }
}

// Each result passes the largest double: max * 2, max + max, -1e308 - max, and max / 0.5, which
// doubles it.
TEST(CalcValueFaults, ResultBeyondDoubleRangeIsOverflow) {
  const CalcValue largest = CalcValue::Double(std::numeric_limits<double>::max());
  for (const Result<CalcValue>& result :
       {Multiply(largest, Int(2)), Add(largest, largest),
        Subtract(CalcValue::Double(-1e308), largest), Divide(largest, CalcValue::Double(0.5))}) {
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.fault().kind, FaultKind::Overflow);
  }
}

// EqualsNumber compares values across kinds, while an Empty value keeps its Empty kind.
TEST(CalcValueComparison, EmptyCountsAsZeroAndKindsCompareByValue) {
  EXPECT_TRUE(CalcValue().EqualsNumber(0.0));
  EXPECT_TRUE(Int(1).EqualsNumber(1.0));
  EXPECT_TRUE(CalcValue::Long(1).EqualsNumber(1.0));
  EXPECT_TRUE(CalcValue::Double(1.0).EqualsNumber(1.0));
  EXPECT_EQ(CalcValue().kind(), Kind::Empty);
}

// A value read as a kind it does not hold, or a result read the wrong way, must not pass as a
// number.
TEST(WrongAccess, ThrowsInsteadOfReadingAnotherKind) {
  // Reading the wrong alternative goes through std::variant, so it throws std::bad_variant_access
  // instead of returning a value.
  EXPECT_THROW(CalcValue::Integer(2).doubleValue(), std::bad_variant_access);
  EXPECT_THROW(CalcValue::Double(2).longValue(), std::bad_variant_access);
  EXPECT_THROW(CalcValue().integer(), std::bad_variant_access);
  EXPECT_THROW(Result<double>(ArithmeticFault{FaultKind::Overflow}).value(),
               std::bad_variant_access);
  EXPECT_THROW(Result<double>(1.5).fault(), std::bad_variant_access);
  EXPECT_EQ(1.5, Result<double>(1.5).value());
}

}  // namespace
}  // namespace quillix
