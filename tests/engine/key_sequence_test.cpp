// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine_test_support.h"
#include "test_seed.h"

namespace quillix {
namespace {

// Each test drives a fresh CalcEngine with PressKeys, then checks the display text and the last
// KeyOutcome as DescribeOutcome renders it. The parameterised suites group key strings by area:
// entry, operators, repeated equals, power, scientific keys, factorial, memories and number bases.
// Further tests read the registers directly to show what an operator, an equals, a power key or a
// recall leaves behind for the next key. A seeded random test round-trips every kind of 32-bit
// value through the binary keys. A last test maps each fault kind to the sentence DescribeFault
// gives. Engines are copied or created per case, so no state passes between cases.
struct Case {
  std::string name;
  std::string keys;
  std::string shown;
  // Cases that end without a fault or message expect DescribeOutcome to give "none"; faulting
  // cases set "fault <kind>" or "message <kind>".
  std::string lastOutcome = "none";
};

// Googletest prints a parameter through a PrintTo overload found by argument-dependent lookup, so
// failures name the case instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class KeySequence : public testing::TestWithParam<Case> {};

// The keys are streamed with each expectation so a failure shows the exact sequence that was
// pressed.
TEST_P(KeySequence, ShowsExpectedText) {
  CalcEngine engine;
  const KeyOutcome outcome = PressKeys(engine, GetParam().keys);
  EXPECT_EQ(engine.display().text, GetParam().shown) << "keys " << GetParam().keys;
  EXPECT_EQ(DescribeOutcome(outcome), GetParam().lastOutcome) << "keys " << GetParam().keys;
}

// The case name becomes the test name, so names must be unique within one instantiation and use
// only letters, digits or underscores.
std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

// "5+3=1" shows "81" because a digit appends to the shown result "8". "12..5+0=" shows "12"
// because the operand is read only up to the second point, giving 12+0.
INSTANTIATE_TEST_SUITE_P(Entry, KeySequence,
                         testing::Values(Case{"DigitsAndPointAppend", "12.5", "12.5"},
                                         Case{"SecondPointIsAppendedToo", "1.2.3", "1.2.3"},
                                         Case{"ClearEntryEmptiesText", "12C", ""},
                                         Case{"OnEmptiesText", "12O", ""},
                                         Case{"DigitsGoIntoHiddenText", "O5", "5"},
                                         Case{"OnAgainShowsEmptyText", "O5O", ""},
                                         Case{"DigitsAppendToShownResult", "5+3=1", "81"},
                                         Case{"SecondPointReadUpToIt", "12..5+0=", "12"}),
                         CaseName);

// "2+3+4=" gives 7: the second "+" stores 3 as the first operand instead of chaining, so the sum
// is 3+4. "5++3=" and "9+-4=" show that an operator on an empty display reads 0, giving 0+3 and
// 0-4. On a fault the display keeps the last typed operand, as "7/0=" keeping "0" shows.
INSTANTIATE_TEST_SUITE_P(
    Operators, KeySequence,
    testing::Values(Case{"SecondOperatorReplacesFirstOperand", "2+3+4=", "7"},
                    Case{"SubtractionIsLeftMinusRight", "8-3=", "5"},
                    Case{"DivisionIsLeftOverRight", "8/2=", "4"},
                    Case{"Multiplication", "6*7=", "42"},
                    Case{"OperatorOnEmptyDisplayReadsZero", "5++3=", "3"},
                    Case{"LastOperatorDecides", "9+-4=", "-4"},
                    Case{"EqualsBeforeAnyOperatorDoesNothing", "12=", "12"},
                    Case{"EqualsAloneDoesNothing", "=", ""},
                    Case{"ClearEntryKeepsPendingOperation", "5+2C3=", "8"},
                    Case{"ResultUsesFifteenDigits", "1/3=", "0.333333333333333"},
                    Case{"DecimalSum", ".1+.2=", "0.3"}, Case{"FractionEntry", "1.5+1=", "2.5"},
                    Case{"LargeProduct", "99999*99999=", "9999800001"},
                    Case{"ScientificResult", "1000000000*1000000=", "1E+15"},
                    Case{"DivisionByZeroKeepsDisplay", "7/0=", "0", "fault DivisionByZero"},
                    Case{"ProductBeyondDoubleRange",
                         "1" + std::string(300, '0') + "*" + "1" + std::string(10, '0') + "=",
                         std::string("1") + std::string(10, '0'), "fault Overflow"},
                    // The largest double is shown rounded up, above the double range.
                    Case{"LargestShownResultServesAsOperand",
                         "17976931348623157" + std::string(292, '0') + "[x]C[callx]+1=",
                         "1.79769313486232E+308"}),
    CaseName);

// A second equals applies the kept operand again, with that operand on the left. "5+3==" gives 8,
// then 3+8=11. "8-3==" gives 3-5=-2. "8/2==" gives 2/4=0.5. "2*3===" gives 6, then 18, then 54.
// "5+3=C[n!]==" gives 1, then 1+3=4 and 4+3=7. "7[x]C5+3=[callx]==" gives 7+7=14, then 14+7=21.
INSTANTIATE_TEST_SUITE_P(
    RepeatedEquals, KeySequence,
    testing::Values(Case{"AdditionRepeatsKeptOperand", "5+3==", "11"},
                    Case{"SecondCalculationKeepsItsOwnOperand", "5+3=C10+4==", "18"},
                    Case{"SecondCalculationFirstEquals", "5+3=C10+4=", "14"},
                    Case{"SubtractionRepeatTakesOperandMinusResult", "8-3==", "-2"},
                    Case{"MultiplicationRepeats", "2*3===", "54"},
                    Case{"DivisionRepeatTakesOperandOverResult", "8/2==", "0.5"},
                    Case{"FactorialBetweenDoesNotStaleRepeat", "5+3=C[n!]==", "7"},
                    Case{"FactorialOfZeroBetweenEquals", "5+3=C0[n!]=", "4"},
                    Case{"RecallStartsNewCalculation", "7[x]C5+3=[callx]==", "21"},
                    Case{"RecallInsideCalculationRepeats", "7[x]C5+[callx]==", "21"},
                    Case{"RecallYStartsNewCalculation", "4[y]C5+3=[cally]=", "8"},
                    Case{"NewOperatorAfterRepeats", "5+3===C2*5==", "50"}),
    CaseName);

// "2^^" shows "" because the second power key is ignored after the first one cleared the text.
// "5+2^3==" gives 8 for the power, and the next equals adds the still-pending 5, giving 13.
// "10^400=C3=" gives 1000, which shows the power stays pending after its overflow fault.
INSTANTIATE_TEST_SUITE_P(
    Power, KeySequence,
    testing::Values(
        Case{"TwoToTheEight", "2^8=", "256"}, Case{"SecondPowerKeyDoesNothing", "2^^", ""},
        Case{"SecondPowerKeyKeepsBase", "2^^8=", "256"}, Case{"PowerInsideAddition", "5+2^3=", "8"},
        Case{"AdditionSurvivesPower", "5+2^3==", "13"}, Case{"FractionalExponent", "4^.5=", "2"},
        Case{"NegativeBaseWholeExponent", "0-2=^3=", "-8"},
        Case{"NegativeBaseFractionalExponent", "0-2=^.5=", ".5", "fault InvalidArgument"},
        Case{"ZeroToNegativePower", "0-1=[x]C0^[callx]=", "-1", "fault DivisionByZero"},
        Case{"ZeroToZero", "0^0=", "1"},
        Case{"PowerBeyondDoubleRange", "10^400=", "400", "fault Overflow"},
        Case{"PowerAfterFaultStillPending", "10^400=C3=", "1000"}),
    CaseName);

// The first six cases read an empty display as 0: sin 0 = 0, cos 0 = 1, e^0 = 1, atan 0 = 0, 0 to
// the tenth is 0, and 0! = 1. That same 0 makes ln, log and the reciprocal fault. "2+9[sin]=" adds
// sin 9 ≈ 0.41211848524176 to the pending 2. "0-800=[e]" underflows to 0 without a fault, while
// 1/1E-311 overflows.
INSTANTIATE_TEST_SUITE_P(
    ScientificKeys, KeySequence,
    testing::Values(Case{"SinOfEmpty", "[sin]", "0"}, Case{"CosOfEmpty", "[cos]", "1"},
                    Case{"ExpOfEmpty", "[e]", "1"}, Case{"AtanOfEmpty", "[atan]", "0"},
                    Case{"TenthPowerOfEmpty", "[^10]", "0"}, Case{"FactorialOfEmpty", "[n!]", "1"},
                    Case{"LnOfEmpty", "[ln]", "", "fault InvalidArgument"},
                    Case{"LogOfEmpty", "[log]", "", "fault InvalidArgument"},
                    Case{"ReciprocalOfEmpty", "[1/x]", "", "fault DivisionByZero"},
                    Case{"LogOf1000", "1000[log]", "3"},
                    Case{"LogOf2", "2[log]", "0.301029995663981"},
                    Case{"LogOfZero", "0[log]", "0", "fault InvalidArgument"},
                    Case{"LogOfNegative", "0-5=[log]", "-5", "fault InvalidArgument"},
                    Case{"LnOfNegative", "0-5=[ln]", "-5", "fault InvalidArgument"},
                    Case{"LnOfTen", "10[ln]", "2.30258509299405"},
                    Case{"ExpOfOne", "1[e]", "2.71828182845905"},
                    Case{"AtanOfOne", "1[atan]", "0.785398163397448"},
                    Case{"ReciprocalOfThree", "3[1/x]", "0.333333333333333"},
                    Case{"TenthPowerOfTwo", "2[^10]", "1024"},
                    Case{"TenthPowerOfMinusTwo", "0-2=[^10]", "1024"},
                    Case{"NegativeZeroResultShowsZero", "0-5=*0=", "0"},
                    Case{"PendingAdditionSurvivesSin", "2+9[sin]=", "2.41211848524176"},
                    Case{"ExpBeyondRange", "710[e]", "710", "fault Overflow"},
                    Case{"ExpUnderflowsToZero", "0-800=[e]", "0"},
                    Case{"TenthPowerBeyondRange", "7" + std::string(30, '0') + "[^10]",
                         "7" + std::string(30, '0'), "fault Overflow"},
                    Case{"ReciprocalOfSubnormal", "0." + std::string(310, '0') + "1[1/x]",
                         "0." + std::string(310, '0') + "1", "fault Overflow"}),
    CaseName);

// Fractions use their whole part (3.5 gives 3! = 6, and 4.99 gives 4! = 24), and negatives give 1.
// Above 170 the result is reported as "message Overflow" rather than a fault, and the typed text
// stays shown.
INSTANTIATE_TEST_SUITE_P(
    Factorial, KeySequence,
    testing::Values(Case{"Five", "5[n!]", "120"}, Case{"Seven", "7[n!]", "5040"},
                    Case{"EightPassesIntoLong", "8[n!]", "40320"},
                    Case{"Twelve", "12[n!]", "479001600"},
                    Case{"ThirteenAllTenDigits", "13[n!]", "6227020800"},
                    Case{"Eighteen", "18[n!]", "6.402373705728E+15"},
                    Case{"SeventyNineChainedProduct", "79[n!]", "8.94618213078297E+116"},
                    Case{"Hundred", "100[n!]", "9.33262154439441E+157"},
                    Case{"HundredSeventy", "170[n!]", "7.25741561530799E+306"},
                    Case{"HundredSeventyOneAsksOverflow", "171[n!]", "171", "message Overflow"},
                    Case{"FractionAboveLimitAsksOverflow", "170.5[n!]", "170.5",
                         "message Overflow"},
                    Case{"NegativeGivesOne", "0-3=[n!]", "1"}, Case{"HalfGivesOne", ".5[n!]", "1"},
                    Case{"FractionUsesWholePart", "3.5[n!]", "6"},
                    Case{"OneAndAHalfUsesWholePart", "1.5[n!]", "1"},
                    Case{"FractionJustBelowNext", "4.99[n!]", "24"}),
    CaseName);

// The y register rounds half to even: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2. 3000000000 lies
// outside 32 bits and faults. Recalling x before any store empties the display, while y starts at
// 0. Storing leaves the text in place, so "7[x]1" keeps typing to "71".
INSTANTIATE_TEST_SUITE_P(
    Memories, KeySequence,
    testing::Values(Case{"StoreYRoundsHalfDown", "2.5[y]C[cally]", "2"},
                    Case{"StoreYRoundsHalfUp", "3.5[y]C[cally]", "4"},
                    Case{"StoreYNegativeHalf", "0-2.5=[y]C[cally]", "-2"},
                    Case{"StoreYOutOfRange", "3000000000[y]", "3000000000", "fault Overflow"},
                    Case{"RecallXBeforeStoreEmpties", "12[callx]", ""},
                    Case{"RecallYBeforeStoreShowsZero", "12[cally]", "0"},
                    Case{"StoreXReadsNumber", "007[x]C[callx]", "7"},
                    Case{"StoreXOfEmptyStoresZero", "[x]5[callx]", "0"},
                    Case{"RecallReplacesFirstOperand", "7[x]C5+[callx]=", "14"},
                    Case{"StoreLeavesTextForMoreDigits", "7[x]1", "71"},
                    Case{"StoreYLeavesTextForMoreDigits", "7[y]1", "71"},
                    Case{"ClearAndOnKeepMemoryX", "6[x]COO[callx]", "6"},
                    Case{"ClearAndOnKeepMemoryY", "9[y]COO[cally]", "9"}),
    CaseName);

// Conversions cover the signed 32-bit range: -2147483648 shows as "-80000000" in hex, and
// 2147483648 faults Overflow. Back-conversion accepts only binary digits and an optional sign, and
// leading zeros in any number are skipped. Thirty-one ones are the largest accepted value, and
// thirty-two ones overflow.
INSTANTIATE_TEST_SUITE_P(
    NumberBases, KeySequence,
    testing::Values(
        Case{"Binary", "10[i2b]", "1010"}, Case{"Octal", "255[i2o]", "377"},
        Case{"HexIsUpperCase", "255[i2h]", "FF"}, Case{"NegativeBinary", "0-10=[i2b]", "-1010"},
        Case{"EmptyIsZero", "[i2b]", "0"}, Case{"WholeNumberWithPoint", "2.0[i2b]", "10"},
        Case{"LargestLongInHex", "2147483647[i2h]", "7FFFFFFF"},
        Case{"LowestLongInHex", "0-2147483648=[i2h]", "-80000000"},
        Case{"LowestLongInOctal", "0-2147483648=[i2o]", "-20000000000"},
        Case{"FractionRefused", "1.5[i2b]", "1.5", "fault InvalidArgument"},
        Case{"BeyondLongRefused", "2147483648[i2h]", "2147483648", "fault Overflow"},
        Case{"BinaryBack", "1010[b2i]", "10"}, Case{"BinaryWithLeadingZeros", "0001010[b2i]", "10"},
        Case{"BinaryOfEmptyIsZero", "[b2i]", "0"},
        Case{"NegativeBinaryBack", "0-10=[i2b][b2i]", "-10"},
        Case{"NonBinaryDigitRefused", "12[b2i]", "12", "fault InvalidArgument"},
        Case{"PointRefused", "1.0[b2i]", "1.0", "fault InvalidArgument"},
        Case{"HexTextRefused", "255[i2h][b2i]", "FF", "fault InvalidArgument"},
        Case{"ThirtyTwoOnesTooLarge", std::string(32, '1') + "[b2i]", std::string(32, '1'),
             "fault Overflow"},
        Case{"ThirtyOneOnesIsLargestLong", std::string(31, '1') + "[b2i]", "2147483647"},
        Case{"LongRunOfLeadingZeros", std::string(5000, '0') + "101[b2i]", "5"},
        Case{"NegativeOfLargestSize", "0-2147483648=[i2b][b2i]", "-2147483648"}),
    CaseName);

// "O" hides the display. A digit typed while it is hidden is dropped when the second "O" shows the
// display again with empty text.
TEST(DisplaySwitch, OnFlipsVisibility) {
  CalcEngine engine;
  PressKeys(engine, "O");
  EXPECT_FALSE(engine.display().visible);
  PressKeys(engine, "5O");
  EXPECT_TRUE(engine.display().visible);
  EXPECT_EQ(engine.display().text, "");
}

// At start firstOperand is Integer(0), while secondOperand, powerPending and memoryX hold an empty
// CalcValue and memoryY is 0.
TEST(Registers, InitialValues) {
  const CalcEngine engine;
  EXPECT_EQ(engine.registers().opName, "");
  EXPECT_EQ(engine.registers().firstOperand, CalcValue::Integer(0));
  EXPECT_EQ(engine.registers().secondOperand, CalcValue());
  EXPECT_EQ(engine.registers().powerPending, CalcValue());
  EXPECT_EQ(engine.registers().memoryX, CalcValue());
  EXPECT_EQ(engine.registers().memoryY, 0);
  EXPECT_TRUE(engine.display().visible);
  // The first calculation after start keeps its own operand for the repeat.
  CalcEngine first = engine;
  // The copy starts from the initial registers, so "5+3==" must give 8 and then 11, just as in a
  // fresh engine.
  PressKeys(first, "5+3=");
  EXPECT_EQ(first.display().text, "8");
  PressKeys(first, "=");
  EXPECT_EQ(first.display().text, "11");
}

// An operator stores the display as a Double first operand. Equals then stores the right operand
// in both secondOperand and firstOperand, which is what a repeated equals uses as its left side.
TEST(Registers, OperatorAndEqualsPrepareRepeat) {
  CalcEngine engine;
  PressKeys(engine, "8-");
  EXPECT_EQ(engine.registers().opName, "subtraction");
  EXPECT_EQ(engine.registers().firstOperand, CalcValue::Double(8));
  PressKeys(engine, "3=");
  EXPECT_EQ(engine.registers().secondOperand, CalcValue::Double(3));
  EXPECT_EQ(engine.registers().firstOperand, CalcValue::Double(3));
  EXPECT_EQ(engine.display().text, "5");
  PressKeys(engine, "=");
  EXPECT_EQ(engine.display().text, "-2");  // 3 - 5: the kept operand less the result
  PressKeys(engine, "C9/");
  EXPECT_EQ(engine.registers().opName, "division");
  // After C and a new operator, operandCaptured is false, so the next equals must capture a new
  // operand.
  EXPECT_FALSE(engine.registers().operandCaptured);
}

// The power key sets powerPending to Integer(1) and keeps the base. Equals completes only the
// power and resets powerPending to Integer(0), while the addition and its first operand 5 stay in
// place.
TEST(Registers, PowerKeepsBaseAndLeavesOperation) {
  CalcEngine engine;
  PressKeys(engine, "5+2^");
  EXPECT_EQ(engine.registers().powerPending, CalcValue::Integer(1));
  EXPECT_EQ(engine.registers().powerBase, CalcValue::Double(2));
  PressKeys(engine, "3=");
  EXPECT_EQ(engine.registers().powerPending, CalcValue::Integer(0));
  EXPECT_EQ(engine.display().text, "8");
  EXPECT_EQ(engine.registers().opName, "addition");
  EXPECT_EQ(engine.registers().firstOperand, CalcValue::Double(5));
}

// A factorial between two equals leaves the repeat alone: each equals after it adds the operand
// the first equals kept (3) to what the display shows.
TEST(Registers, FactorialBetweenEqualsLeavesTheRepeat) {
  // Each row gives the keys after "5+3=C", then the display after the factorial, after one equals
  // and after a second equals. Each equals adds 3: 120 then 123 then 126. 171 stays shown on
  // overflow and still gets 3 added.
  struct Between {
    const char* factorial;
    const char* shown;
    const char* thenEquals;
    const char* thenEqualsAgain;
  };
  for (const Between& c :
       {Between{"0[n!]", "1", "4", "7"}, Between{"5[n!]", "120", "123", "126"},
        Between{"171[n!]", "171", "174", "177"}, Between{"[n!]", "1", "4", "7"}}) {
    CalcEngine engine;
    PressKeys(engine, std::string("5+3=C") + c.factorial);
    EXPECT_EQ(engine.display().text, c.shown) << c.factorial;
    PressKeys(engine, "=");
    EXPECT_EQ(engine.display().text, c.thenEquals) << c.factorial;
    PressKeys(engine, "=");
    EXPECT_EQ(engine.display().text, c.thenEqualsAgain) << c.factorial;
  }
}

// One value stored in both memories: memoryX keeps the Double 2.5, and memoryY keeps 2 after
// half-to-even rounding. Each recall replaces firstOperand with the register's own kind.
TEST(Registers, MemoriesAndRecall) {
  CalcEngine engine;
  PressKeys(engine, "2.5[x][y]");
  EXPECT_EQ(engine.registers().memoryX, CalcValue::Double(2.5));
  EXPECT_EQ(engine.registers().memoryY, 2);
  PressKeys(engine, "[cally]");
  EXPECT_EQ(engine.registers().firstOperand, CalcValue::Long(2));
  PressKeys(engine, "[callx]");
  EXPECT_EQ(engine.registers().firstOperand, CalcValue::Double(2.5));
}

// Indexes 0 and 1 force the two ends of the 32-bit range; the rest are uniform draws from the
// seeded generator.
TEST(NumberBasesRandom, BinaryRoundTripsOverWholeRange) {
  const std::uint64_t seed = TestSeed(20261213);
  std::mt19937_64 generator(seed);
  std::uniform_int_distribution<std::int32_t> anyLong(std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max());
  for (int i = 0; i < 2000; ++i) {
    const std::int32_t value = i == 0   ? std::numeric_limits<std::int32_t>::min()
                               : i == 1 ? std::numeric_limits<std::int32_t>::max()
                                        : anyLong(generator);
    // The value is negated in 64 bits because negating INT32_MIN in 32 bits overflows. For
    // -2147483648 the magnitude text is "2147483648".
    const std::string magnitude =
        std::to_string(value < 0 ? -static_cast<std::int64_t>(value) : value);
    CalcEngine engine;
    // Negative values are entered as 0 minus the magnitude, as the fixed cases do.
    PressKeys(engine, (value < 0 ? "0-" + magnitude + "=" : magnitude) + "[i2b][b2i]");
    // ASSERT stops at the first mismatch, and the seed is printed so the same sequence can be
    // replayed.
    ASSERT_EQ(engine.display().text, std::to_string(value)) << "seed " << seed;
  }
}

// The sentence the window's message box shows for each kind of fault.
TEST(Faults, EveryKindHasASentence) {
  // Each row pairs keys that end in a fault with the sentence expected for that fault's kind.
  struct Sentence {
    const char* keys;
    const char* shown;
  };
  for (const Sentence& c :
       {Sentence{"7/0=", "Cannot divide by zero."}, Sentence{"10^400=", "The number is too large."},
        Sentence{"0[ln]", "This key cannot take that number."}}) {
    CalcEngine engine;
    const KeyOutcome outcome = PressKeys(engine, c.keys);
    // get_if gives null when the last outcome is not an ArithmeticFault. The ASSERT checks this
    // before the kind is read.
    const auto* fault = std::get_if<ArithmeticFault>(&outcome);
    ASSERT_NE(fault, nullptr) << c.keys << " did not fault";
    EXPECT_EQ(DescribeFault(fault->kind), c.shown) << c.keys;
  }
}

}  // namespace
}  // namespace quillix
