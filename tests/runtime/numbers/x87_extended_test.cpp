// What only the x87 implementation has: the control word of the run, and the
// status flags that each operation clears before it runs.

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/numbers/extended.hpp"
#include "runtime/numbers/x87_extended.hpp"
#include "tests/runtime/numbers/extended_values.hpp"
#include "tests/support/fault_expectation.hpp"

namespace zelkamo {
namespace {

using testing::expectFault;
using testing::twoTo;

TEST(X87ExtendedTest, EstablishFloatingPointSettingsSetsTheControlWord) {
  // Disturb the settings: 53-bit precision, rounding up.
  const std::uint16_t disturbed = 0x0A7F;
  asm volatile("fldcw %0" : : "m"(disturbed));
  EXPECT_EQ(floatingPointControlWord(), disturbed);
  establishFloatingPointSettings();
  EXPECT_EQ(floatingPointControlWord(), runControlWord);
  EXPECT_EQ(runControlWord, 0x037F);
  // 64-bit precision, nearest: 1 + 2^-63 is kept, 1 + 2^-64 is a tie going to 1.
  const X87Extended one = X87Extended::fromInteger(1);
  EXPECT_EQ(one + twoTo<X87Extended>(-63), X87Extended::fromFields(false, 16383, 0x8000000000000001U));
  EXPECT_EQ(one + twoTo<X87Extended>(-64), one);
}

TEST(X87ExtendedTest, FloorRestoresTheRounding) {
  (void)floorOf(X87Extended::fromDouble(-1.5));
  EXPECT_EQ(floatingPointControlWord(), runControlWord);
}

TEST(X87ExtendedTest, EachOperationClearsTheFlagsBeforeItRuns) {
  // Leave a division-by-zero flag in the x87 status word.
  long double infinity = 0.0L;
  asm volatile("fdiv %%st(1), %%st" : "=t"(infinity) : "0"(1.0L), "u"(0.0L));
  EXPECT_TRUE(std::isinf(infinity));
  EXPECT_EQ(X87Extended::fromInteger(1) + X87Extended::fromInteger(1), X87Extended::fromInteger(2));
  // And after a fault the next operation is clean.
  expectFault([] { (void)(X87Extended::fromInteger(1) / X87Extended()); }, ArithmeticFaultKind::divisionByZero, 11);
  EXPECT_EQ(X87Extended::fromInteger(7) / X87Extended::fromInteger(2), X87Extended::fromDouble(3.5));
}

}  // namespace
}  // namespace zelkamo
