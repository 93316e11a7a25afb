// The extended format: exact conversions, one rounding per operation (ties to
// even, both sides of each tie), the faults at the operation that causes them,
// the x87 functions and the rounding to integers.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/numbers/arithmetic_fault.hpp"
#include "runtime/numbers/extended.hpp"
#include "tests/support/fault_expectation.hpp"

namespace zelkamo {
namespace {

using testing::expectFault;

// Takes the long double as it is, so a row such as 0.5L + twoTo(-64) reaches the code under test
// with bits that a double could not hold.
Extended ext(long double v) { return Extended::fromLongDouble(v); }
// Exact for the exponents used here, -1080 to 2000: they lie beyond a double's range at both ends
// but well within that of a long double.
long double twoTo(int e) { return std::ldexp(1.0L, e); }

// The integers need more than the 53 bits of a double. A conversion that went through double would
// turn 999999999999999999 into 10^18 and 2^63 - 1 into 2^63.
TEST(ExtendedTest, ConversionsFromDoubleAndIntegerAreExact) {
  // The expected value is the double nearest to 0.1, widened, and not 0.1L: the conversion must
  // not add digits that the double never had.
  EXPECT_EQ(Extended::fromDouble(0.1).value(), static_cast<long double>(0.1));
  EXPECT_EQ(Extended::fromDouble(-0.0).value(), 0.0L);
  // The comparison above holds for either sign of zero, so the sign bit needs a check of its own.
  EXPECT_TRUE(std::signbit(Extended::fromDouble(-0.0).value()));
  EXPECT_EQ(Extended::fromInteger(std::numeric_limits<std::int64_t>::max()).value(), twoTo(63) - 1.0L);
  EXPECT_EQ(Extended::fromInteger(std::numeric_limits<std::int64_t>::min()).value(), -twoTo(63));
  EXPECT_EQ(Extended::fromInteger(999999999999999999).value(), 999999999999999999.0L);
  EXPECT_EQ(Extended().value(), 0.0L);
}

// The biased exponent is 16383 plus the power of two, and the significand carries its leading one
// in the top bit. So 255 = 1.9921875 · 2^7 gives 16383 + 7 = 16390 and FF at the top. The sign
// shows in neither field, which is why 1 and -1 share their numbers. The smallest subnormal double
// is an ordinary normalised number here, and zero has both fields zero.
TEST(ExtendedTest, FieldsOfTheFormat) {
  struct Row {
    long double value;
    int biasedExponent;
    std::uint64_t significand;
  };
  const Row rows[] = {
      {1.0L, 16383, 0x8000000000000000U},
      {-1.0L, 16383, 0x8000000000000000U},
      {0x1.999999999999ap-4L, 16379, 0xCCCCCCCCCCCCD000U},  // the double of 0.1
      {255.0L, 16390, 0xFF00000000000000U},
      {0x1p-1074L, 16383 - 1074, 0x8000000000000000U},  // the smallest subnormal double
      {0.0L, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<double>(row.value));
    EXPECT_EQ(ext(row.value).biasedExponent(), row.biasedExponent);
    EXPECT_EQ(ext(row.value).significand(), row.significand);
  }
}

// All results are exact, so a failure points to the operands and not to rounding. Only the
// differences and quotients can reveal swapped operands: 5 - 3 against 3 - 5, and 6 / 3 against 3
// / 6.
TEST(ExtendedTest, OperandOrderOfTheOperations) {
  const Extended five = Extended::fromInteger(5);
  const Extended three = Extended::fromInteger(3);
  EXPECT_EQ((five + three).value(), 8.0L);
  EXPECT_EQ((five - three).value(), 2.0L);
  EXPECT_EQ((three - five).value(), -2.0L);
  EXPECT_EQ((five * three).value(), 15.0L);
  EXPECT_EQ((Extended::fromInteger(6) / three).value(), 2.0L);
  EXPECT_EQ((three / Extended::fromInteger(6)).value(), 0.5L);
  EXPECT_EQ((-five).value(), -5.0L);
  EXPECT_EQ(magnitude(-five).value(), 5.0L);
}

// The significand ends in a one bit, so it needs all 64 bits and a division carried out in 53-bit
// precision fails here. Doubling the dividend only raises the exponent by one, hence the same
// digits for 2/3.
TEST(ExtendedTest, SixtyFourBitQuotient) {
  // 1/3 to 64 bits: AAAAAAAAAAAAAAAB · 2^-65 (the remainder 2/3 rounds up).
  EXPECT_EQ((Extended::fromInteger(1) / Extended::fromInteger(3)).value(), 0xAAAAAAAAAAAAAAABp-65L);
  // 2/3: AAAAAAAAAAAAAAAB · 2^-64.
  EXPECT_EQ((Extended::fromInteger(2) / Extended::fromInteger(3)).value(), 0xAAAAAAAAAAAAAAABp-64L);
}

// The first and the last row are both ties, one going down and one going up, so neither "half up"
// nor "half down" passes. The addends beside the tie differ from it only by 2^-100, far below the
// last place of the sum: an addition that lost those bits would treat all three as the tie.
TEST(ExtendedTest, SumsRoundToNearestTiesToEven) {
  struct Row {
    long double addend;  // added to 1
    long double expected;
  };
  const Row rows[] = {
      // half of the last place of 1 (2^-63): a tie, 1 is even
      {twoTo(-64), 1.0L},
      // just above the tie: up
      {twoTo(-64) + twoTo(-100), 1.0L + twoTo(-63)},
      // just below the tie: down
      {twoTo(-64) - twoTo(-100), 1.0L},
      // 1 + 3·2^-64 is the tie between 1 + 2^-63 (odd) and 1 + 2^-62 (even)
      {3.0L * twoTo(-64), 1.0L + twoTo(-62)},
  };
  for (const Row& row : rows) {
    EXPECT_EQ((Extended::fromInteger(1) + ext(row.addend)).value(), row.expected);
  }
}

// The extended significand has 11 bits more than that of a double. Near 1 doubles lie 2^-52 apart,
// so 2^-53 is the tie, and 2^-63 is the smallest step to either side of it. Between 2^53 and 2^54
// they lie 2 apart: 9999999999999997 is halfway between ...996 = 2 · 4999999999999998 (even) and
// ...998 = 2 · 4999999999999999 (odd).
TEST(ExtendedTest, ToDoubleRoundsOnceTiesToEven) {
  struct Row {
    long double value;
    double expected;
  };
  const Row rows[] = {
      {1.0L + twoTo(-53), 1.0},                                      // tie, 1 even
      {1.0L + twoTo(-53) + twoTo(-63), 1.0 + std::ldexp(1.0, -52)},  // above the tie
      {1.0L + twoTo(-53) - twoTo(-63), 1.0},                         // below the tie
      {1.0L + 3.0L * twoTo(-53), 1.0 + std::ldexp(1.0, -51)},        // tie, upper neighbour even
      {9999999999999999.0L, 1e16},                                   // tie, 10^16 even
      {9999999999999997.0L, 9999999999999996.0},                     // tie, ...996 even
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ext(row.value).toDouble(), row.expected);
  }
}

// Results too small for a double go to the nearest one without a fault. 2^-1074 is the smallest
// double and survives, while 2^-1080 is less than half of it and becomes zero.
TEST(ExtendedTest, ToDoubleUnderflowIsSilent) {
  EXPECT_EQ(ext(twoTo(-1074)).toDouble(), std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(ext(twoTo(-1080)).toDouble(), 0.0);
  EXPECT_EQ(ext(twoTo(-1022) * 1.5L).toDouble(), std::ldexp(1.5, -1022));
}

// The limit is the tie between DBL_MAX, whose last bit is odd, and 2^1024, so rounding to even
// leaves the range of a double. One extended unit lower, 2^960 at this size, the value still
// rounds down to DBL_MAX.
TEST(ExtendedTest, ToDoubleOverflowAtHalfAUnitAboveTheLargestDouble) {
  const long double limit = 0xFFFFFFFFFFFFFC00p+960L;  // (2 - 2^-53) · 2^1023
  EXPECT_EQ(ext(limit - twoTo(960)).toDouble(), DBL_MAX);
  expectFault([&] { (void)ext(limit).toDouble(); }, ArithmeticFaultKind::overflow, 6, FailingOperation::toDouble);
  // Without a fourth argument the helper compares just the kind and the number.
  expectFault([&] { (void)ext(twoTo(2000)).toDouble(); }, ArithmeticFaultKind::overflow, 6);
}

// A zero divisor gives two different faults: number 11 for a dividend other than zero, number 6
// for 0 / 0. The overflow cases also check that the fault names the operation that was called.
TEST(ExtendedTest, FaultsOfTheOperations) {
  const Extended one = Extended::fromInteger(1);
  const Extended zero;
  const Extended largest = ext(LDBL_MAX);
  expectFault([&] { (void)(one / zero); }, ArithmeticFaultKind::divisionByZero, 11, FailingOperation::quotient);
  expectFault([&] { (void)(-one / zero); }, ArithmeticFaultKind::divisionByZero, 11);
  expectFault([&] { (void)(zero / zero); }, ArithmeticFaultKind::invalidOperation, 6, FailingOperation::quotient);
  expectFault([&] { (void)(largest * largest); }, ArithmeticFaultKind::overflow, 6, FailingOperation::product);
  expectFault([&] { (void)(largest + largest); }, ArithmeticFaultKind::overflow, 6, FailingOperation::sum);
  // Arithmetically this is the sum of the line above, but the fault must still name the
  // difference.
  expectFault([&] { (void)(largest - (-largest)); }, ArithmeticFaultKind::overflow, 6, FailingOperation::difference);
  expectFault([&] { (void)(largest / ext(0.5L)); }, ArithmeticFaultKind::overflow, 6, FailingOperation::quotient);
}

// LDBL_MIN is the smallest normalised value, so a quarter of it can be held only as a subnormal,
// while its square lies far below the smallest subnormal and becomes zero. Neither this loss nor
// the inexact 1/3 may throw.
TEST(ExtendedTest, UnderflowAndInexactAreNoFaults) {
  const Extended tiny = ext(LDBL_MIN);
  EXPECT_GT((tiny * ext(0.25L)).value(), 0.0L);  // subnormal
  EXPECT_EQ((tiny * tiny).value(), 0.0L);
  EXPECT_NO_THROW((void)(Extended::fromInteger(1) / Extended::fromInteger(3)));
}

// The x87 exception flags are sticky: once set, they stay until something clears them. An
// operation that looked at them without clearing them first would blame 1 + 1 for a division by
// zero made earlier.
TEST(ExtendedTest, EachOperationClearsTheFlagsBeforeItRuns) {
  // Leave a division-by-zero flag in the x87 status word.
  long double infinity = 0.0L;
  // Divides st(0) = 1 by st(1) = 0 behind the back of the class, so that nothing of its own clears
  // the flag.
  asm volatile("fdiv %%st(1), %%st" : "=t"(infinity) : "0"(1.0L), "u"(0.0L));
  // Shows that the division really ran, with its exception masked, and so left the flag behind.
  EXPECT_TRUE(std::isinf(infinity));
  EXPECT_EQ((Extended::fromInteger(1) + Extended::fromInteger(1)).value(), 2.0L);
  // And after a fault the next operation is clean.
  expectFault([] { (void)(Extended::fromInteger(1) / Extended()); }, ArithmeticFaultKind::divisionByZero, 11);
  EXPECT_EQ((Extended::fromInteger(7) / Extended::fromInteger(2)).value(), 3.5L);
}

// 1 + 2^-63 is the next extended value above 1. A comparison made after conversion to double would
// call the two equal.
TEST(ExtendedTest, Comparisons) {
  EXPECT_TRUE(Extended::fromInteger(1) < Extended::fromInteger(2));
  EXPECT_TRUE(Extended::fromInteger(2) >= Extended::fromInteger(2));
  EXPECT_TRUE(Extended::fromDouble(-0.0) == Extended());
  EXPECT_FALSE(ext(1.0L + twoTo(-63)) == Extended::fromInteger(1));
  EXPECT_TRUE(ext(1.0L + twoTo(-63)) > Extended::fromInteger(1));
}

TEST(ExtendedTest, NaturalLogarithm) {
  // ln 2 is log2(2) · ln 2: the constant ln 2 rounded to 64 bits.
  EXPECT_EQ(naturalLogarithm(Extended::fromInteger(2)).value(), 0xB17217F7D1CF79ACp-64L);
  EXPECT_EQ(naturalLogarithm(Extended::fromInteger(1)).value(), 0.0L);
  // Within about one unit of the last place of ln 10 = 2.302585092994045684017991454684...
  const long double ln10 = naturalLogarithm(Extended::fromInteger(10)).value();
  // ln 10 lies between 2 and 4, where the last place is 2^-62, so the bound is two such units.
  EXPECT_LE(std::fabs(ln10 - 2.302585092994045684017991454684L), 2.0L * twoTo(-62));
  EXPECT_LT(naturalLogarithm(ext(0.5L)).value(), 0.0L);
}

// Zero of either sign is a domain error with number 5 too, not a division by zero, although the
// logarithm has a pole there.
TEST(ExtendedTest, NaturalLogarithmOfZeroOrNegativeIsADomainError) {
  expectFault([] { (void)naturalLogarithm(Extended()); }, ArithmeticFaultKind::domainError, 5,
              FailingOperation::naturalLogarithm);
  expectFault([] { (void)naturalLogarithm(Extended::fromDouble(-0.0)); }, ArithmeticFaultKind::domainError, 5);
  expectFault([] { (void)naturalLogarithm(Extended::fromInteger(-1)); }, ArithmeticFaultKind::domainError, 5);
}

// Truncation would fail at -1.3, -0.5 and -2^-70, which must go down to -2, -1 and -1. In the last
// row 2^62 + 0.5 uses all 64 bits, so its fraction is there to be dropped.
TEST(ExtendedTest, FloorRoundsTowardsMinusInfinityAndRestoresTheRounding) {
  struct Row {
    long double value;
    long double expected;
  };
  const Row rows[] = {
      {-1.3L, -2.0L},    {1.3L, 1.0L},         {-2.0L, -2.0L},
      {2.0L, 2.0L},      {2.5L, 2.0L},         {-0.5L, -1.0L},
      {0.999999L, 0.0L}, {-twoTo(-70), -1.0L}, {twoTo(62) + 0.5L, twoTo(62)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<double>(row.value));
    EXPECT_EQ(floorOf(ext(row.value)).value(), row.expected);
  }
  // A floor that left the unit rounding downwards would pass all the rows above and spoil later
  // operations: the sum below would then give 1 + 2^-63.
  EXPECT_EQ(floatingPointControlWord(), runControlWord);
  // Rounding is to nearest again: 1 + 3·2^-64 goes up to the even 1 + 2^-62.
  EXPECT_EQ((Extended::fromInteger(1) + ext(3.0L * twoTo(-64))).value(), 1.0L + twoTo(-62));
}

// With a power of two as the base, y·log2(x) is exact in these cases, so the results are compared
// exactly. Powers of ten get a bound that grows with the exponent, because log2(10) is not exact.
TEST(ExtendedTest, PowerOfWholeAndFractionalExponents) {
  const Extended ten = Extended::fromInteger(10);
  EXPECT_EQ(power(ten, Extended()).value(), 1.0L);  // 10^0 is exactly 1
  EXPECT_EQ(power(Extended::fromInteger(2), Extended::fromInteger(10)).value(), 1024.0L);
  EXPECT_EQ(power(Extended::fromInteger(2), Extended::fromInteger(-3)).value(), 0.125L);
  EXPECT_EQ(power(Extended::fromInteger(4), ext(0.5L)).value(), 2.0L);
  struct Row {
    int exponent;
    long double expected;
  };
  const Row rows[] = {{1, 10.0L},  {2, 100.0L}, {8, 1e8L},     {-3, 1e-3L},
                      {-8, 1e-8L}, {22, 1e22L}, {-22, 1e-22L}, {301, 1e301L}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.exponent);
    const long double result = power(ten, Extended::fromInteger(row.exponent)).value();
    // The rounding of z = y·log2(10) alone allows |z|·2^-64 of relative error.
    const long double z = std::fabs(static_cast<long double>(row.exponent)) * 3.33L;
    // 3.33 lies just above log2(10), so z is never too small. Exponent 1 is allowed about 7.3 ·
    // 2^-64 and exponent 301 about 1006 · 2^-64. The added 4 leaves room for the remaining
    // roundings, that of the expected literal among them.
    EXPECT_LE(std::fabs(result - row.expected) / row.expected, (z + 4.0L) * twoTo(-64));
  }
}

// Zero and negative bases are refused even where the power exists, as in 0^2 and (-2)^2. 10^100000
// is far beyond the largest extended value, about 1.19 · 10^4932.
TEST(ExtendedTest, PowerFaults) {
  expectFault([] { (void)power(Extended(), Extended::fromInteger(2)); }, ArithmeticFaultKind::domainError, 5,
              FailingOperation::power);
  expectFault([] { (void)power(Extended::fromInteger(-2), Extended::fromInteger(2)); },
              ArithmeticFaultKind::domainError, 5);
  expectFault([] { (void)power(Extended::fromInteger(10), Extended::fromInteger(100000)); },
              ArithmeticFaultKind::overflow, 6, FailingOperation::power);
}

// The range applies to the rounded value, which makes its two ends differ. The tie -32768.5 goes
// to the even -32768 and is accepted, while the tie 32767.5 goes to the even 32768 and is refused.
// The rows beside a tie use the nearest extended value on that side, so the step shrinks or grows
// with the size of the number.
TEST(ExtendedTest, RoundToInteger16TiesToEvenAndItsRange) {
  struct Row {
    long double value;
    std::int16_t expected;
  };
  const Row rows[] = {
      {0.5L, 0},
      {0.5L + twoTo(-64), 1},  // above the tie (not a double: no rounding to double first)
      {0.5L - twoTo(-65), 0},
      {1.5L, 2},
      {1.5L - twoTo(-63), 1},
      {2.5L, 2},
      {2.5L + twoTo(-62), 3},
      {-0.5L, 0},
      {-1.5L, -2},
      {-2.5L, -2},
      {32767.0L, 32767},
      {32767.5L - twoTo(-49), 32767},
      {-32768.5L, -32768},  // tie, -32768 is even
      {-32768.0L, -32768},
  };
  for (const Row& row : rows) {
    // Rows right beside a tie show up in the trace as the tie itself, since the cast to double
    // drops the small difference.
    SCOPED_TRACE(static_cast<double>(row.value));
    EXPECT_EQ(roundToInteger16(ext(row.value)), row.expected);
  }
  for (const long double outside : {32767.5L, 40000.0L, -32768.5L - twoTo(-48), -32769.0L, 1e30L}) {
    SCOPED_TRACE(static_cast<double>(outside));
    expectFault([&] { (void)roundToInteger16(ext(outside)); }, ArithmeticFaultKind::invalidOperation, 6,
                FailingOperation::roundToInteger);
  }
}

// The same rules at the 32-bit ends: 2147483647.5 would round to the even 2147483648 and is
// refused, while -2147483648.5 rounds to the even minimum and is accepted.
TEST(ExtendedTest, RoundToInteger32TiesToEvenAndItsRange) {
  struct Row {
    long double value;
    std::int32_t expected;
  };
  const Row rows[] = {
      {12345678.5L, 12345678},
      {12345678.5L + twoTo(-40), 12345679},
      {12345679.5L, 12345680},
      {12345679.5L - twoTo(-40), 12345679},
      {-1.5L, -2},
      {2147483647.0L, 2147483647},
      {2147483647.5L - twoTo(-32), 2147483647},
      {-2147483648.5L, std::numeric_limits<std::int32_t>::min()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<double>(row.value));
    EXPECT_EQ(roundToInteger32(ext(row.value)), row.expected);
  }
  for (const long double outside : {2147483647.5L, -2147483648.5L - twoTo(-31), 1e10L}) {
    SCOPED_TRACE(static_cast<double>(outside));
    expectFault([&] { (void)roundToInteger32(ext(outside)); }, ArithmeticFaultKind::invalidOperation, 6);
  }
}

TEST(ExtendedTest, EstablishFloatingPointSettingsSetsTheControlWord) {
  // Disturb the settings: 53-bit precision, rounding up.
  const std::uint16_t disturbed = 0x0A7F;
  // fldcw loads its word from memory only, hence the 16-bit variable and the "m" operand.
  asm volatile("fldcw %0" : : "m"(disturbed));
  // Makes sure that the disturbance took effect; otherwise the checks after it would prove
  // nothing.
  EXPECT_EQ(floatingPointControlWord(), disturbed);
  establishFloatingPointSettings();
  EXPECT_EQ(floatingPointControlWord(), runControlWord);
  // Pins the constant itself, since the line above compares the control word only with that
  // constant.
  EXPECT_EQ(runControlWord, 0x037F);
  // 64-bit precision, nearest: 1 + 2^-63 is kept, 1 + 2^-64 is a tie going to 1.
  EXPECT_EQ((Extended::fromInteger(1) + ext(twoTo(-63))).value(), 1.0L + twoTo(-63));
  // Under the disturbed settings this sum and the one before it would both become 1 + 2^-52.
  EXPECT_EQ((Extended::fromInteger(1) + ext(twoTo(-64))).value(), 1.0L);
}

// Two kinds share number 6, so the number alone cannot tell an overflow from an invalid operation.
TEST(ArithmeticFaultTest, KindsMapToRuntimeErrorNumbers) {
  struct Row {
    ArithmeticFaultKind kind;
    int number;
  };
  const Row rows[] = {{ArithmeticFaultKind::invalidOperation, 6},
                      {ArithmeticFaultKind::divisionByZero, 11},
                      {ArithmeticFaultKind::overflow, 6},
                      {ArithmeticFaultKind::domainError, 5}};
  for (const Row& row : rows) {
    EXPECT_EQ(runtimeErrorNumberOf(row.kind), row.number);
    // The failing operation is the same for every kind, which shows that it is kept apart from
    // kind and number.
    const ArithmeticFault fault(row.kind, FailingOperation::quotient);
    EXPECT_EQ(fault.kind(), row.kind);
    EXPECT_EQ(fault.runtimeErrorNumber(), row.number);
    EXPECT_EQ(fault.failingOperation(), FailingOperation::quotient);
    // Wrapping the text in a string_view compares characters, not pointers.
    EXPECT_EQ(std::string_view(fault.what()), runtimeErrorMessage(row.number));
  }
}

}  // namespace
}  // namespace zelkamo
