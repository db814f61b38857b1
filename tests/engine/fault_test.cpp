// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "engine_test_support.h"

namespace quillix {
namespace {

// Fills every register first, so a fault that touched any of them would show.
constexpr const char* kBusyState = "7[x]3.5[y]C5+2=C9[n!]C2^";

// A case runs the busy state, then setup, and then faultKey, which must report a fault of the
// given kind.
struct FaultCase {
  std::string name;
  std::string setup;     // keys pressed after the busy state
  std::string faultKey;  // one key, expected to fault
  FaultKind kind;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class FaultLeavesEverything : public testing::TestWithParam<FaultCase> {};

// The register snapshot is taken after the setup, so only the faulting key's effect is compared.
TEST_P(FaultLeavesEverything, DisplayAndRegistersUnchanged) {
  const FaultCase& c = GetParam();
  CalcEngine engine;
  PressKeys(engine, kBusyState);
  PressKeys(engine, c.setup);
  const Registers before = engine.registers();
  const KeyOutcome outcome = PressKeys(engine, c.faultKey);
  // The outcome is compared as text, so the fault must match by kind alone.
  EXPECT_EQ(DescribeOutcome(outcome), DescribeOutcome(ArithmeticFault{c.kind}));
  EXPECT_EQ(engine.registers(), before);
}

// 400 nines is well past the largest double, which has 309 integer digits, so reading this number
// faults with Overflow.
const std::string kTooLong(400, '9');

// Most setups start with "=C": "=" completes the busy state's waiting 2^ before the calculation
// starts. ExponentTooLong skips this, so its 400 nines become the exponent of that waiting power.
// The limits work out as follows: 1e308 + 1e308 passes the largest double of about 1.8e308; e^710
// is out of range; 3000000000 and 2147483648 exceed the Long maximum of 2147483647; and 1 followed
// by 40 zeros in binary is 2^40.
INSTANTIATE_TEST_SUITE_P(
    Keys, FaultLeavesEverything,
    testing::Values(
        FaultCase{"PowerOfNegativeBaseWithFraction", "=C0-2=^.5", "=", FaultKind::InvalidArgument},
        FaultCase{"PowerBeyondRange", "=C10^400", "=", FaultKind::Overflow},
        FaultCase{"ZeroToNegativePower", "=C0-1=[x]C0^[callx]", "=", FaultKind::DivisionByZero},
        FaultCase{"DivisionByZero", "=C7/0", "=", FaultKind::DivisionByZero},
        FaultCase{"RepeatedDivisionByZero", "=C8/2=C0", "=", FaultKind::DivisionByZero},
        FaultCase{"SumBeyondRange", "=C1" + std::string(308, '0') + "+1" + std::string(308, '0'),
                  "=", FaultKind::Overflow},
        FaultCase{"OperatorReadsTooLongNumber", "=C" + kTooLong, "+", FaultKind::Overflow},
        FaultCase{"EqualsReadsTooLongNumber", "=C5+" + kTooLong, "=", FaultKind::Overflow},
        FaultCase{"PowerKeyReadsTooLongNumber", "=C" + kTooLong, "^", FaultKind::Overflow},
        FaultCase{"ExponentTooLong", kTooLong, "=", FaultKind::Overflow},
        FaultCase{"LnOfZero", "=C0", "[ln]", FaultKind::InvalidArgument},
        FaultCase{"LogOfNegative", "=C0-5=", "[log]", FaultKind::InvalidArgument},
        FaultCase{"ReciprocalOfZero", "=C", "[1/x]", FaultKind::DivisionByZero},
        FaultCase{"ExpBeyondRange", "=C710", "[e]", FaultKind::Overflow},
        FaultCase{"TenthPowerBeyondRange", "=C7" + std::string(30, '0'), "[^10]",
                  FaultKind::Overflow},
        FaultCase{"SinOfTooLongNumber", "=C" + kTooLong, "[sin]", FaultKind::Overflow},
        FaultCase{"FactorialOfTooLongNumber", "=C" + kTooLong, "[n!]", FaultKind::Overflow},
        FaultCase{"StoreXOfTooLongNumber", "=C" + kTooLong, "[x]", FaultKind::Overflow},
        FaultCase{"StoreYBeyondLong", "=C3000000000", "[y]", FaultKind::Overflow},
        FaultCase{"ToBinaryOfFraction", "=C1.5", "[i2b]", FaultKind::InvalidArgument},
        FaultCase{"ToHexBeyondLong", "=C2147483648", "[i2h]", FaultKind::Overflow},
        FaultCase{"ToOctalOfTooLongNumber", "=C" + kTooLong, "[i2o]", FaultKind::Overflow},
        FaultCase{"FromBinaryOfDecimalDigits", "=C102", "[b2i]", FaultKind::InvalidArgument},
        FaultCase{"FromBinaryTooManyDigits", "=C1" + std::string(40, '0'), "[b2i]",
                  FaultKind::Overflow}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// The factorial's "Overflow" message leaves the calculation as it was: the display, the power
// waiting for its exponent, the addition and the operand its first equals kept, both memories.
TEST(FactorialMessage, LeavesTheCalculationAsItWas) {
  CalcEngine engine;
  PressKeys(engine, kBusyState);  // memory X 7, memory Y 74, 5+2= kept 2, 2^ waits
  // The factorial of 171 is about 1.24e309, past the double range; 170! is still in range.
  PressKeys(engine, "171");
  EXPECT_EQ(DescribeOutcome(engine.PressKey(KeyId::Factorial)), "message Overflow");
  EXPECT_EQ(engine.display().text, "171");
  EXPECT_TRUE(engine.display().visible);
  struct Then {
    const char* keys;
    const char* shown;
  };
  // The steps run in order on the same engine, each building on the state left by the one before.
  for (const Then& then : {Then{"=", "2.99315535325369E+51"},  // 2 to the power 171
                           Then{"C5=", "7"},                   // 2 + 5
                           Then{"=", "9"},                     // 2 + 7
                           Then{"[callx]", "7"}, Then{"[cally]", "74"}}) {
    PressKeys(engine, then.keys);
    EXPECT_EQ(engine.display().text, then.shown) << then.keys;
  }
}

// The display text is 100000 ones followed by ".5". A key either succeeds or faults, and no
// exception may escape.
TEST(EveryKey, NeverThrowsOnLongDisplayText) {
  for (const KeyId key : kAllKeys) {
    CalcEngine engine;
    PressKeys(engine, std::string(100000, '1') + ".5");
    const KeyOutcome outcome = engine.PressKey(key);
    // Only FromBinary answers with InvalidArgument; every other key that faults must report
    // Overflow, and keys that succeed are not checked further.
    if (const auto* fault = std::get_if<ArithmeticFault>(&outcome)) {
      EXPECT_EQ(fault->kind,
                key == KeyId::FromBinary ? FaultKind::InvalidArgument : FaultKind::Overflow);
    }
  }
}

}  // namespace
}  // namespace quillix
