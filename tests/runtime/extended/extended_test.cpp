// The extended format, for each implementation of the build: exact
// conversions, one rounding per operation (ties to even, both sides of each
// tie), subnormal results, the faults at the operation that causes them, the
// logarithm, floor and the rounding to integers.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/extended/arithmetic_fault.hpp"
#include "tests/runtime/extended/extended_values.hpp"
#include "tests/support/fault_expectation.hpp"

namespace zelkamo {
namespace {

using testing::expectFault;
using testing::scaled;
using testing::twoTo;

// Runs one set of checks on the extended type of each implementation in the build, so they must
// agree bit for bit on these cases. Operands are built exactly, from raw fields, integers, doubles
// or powers of two, so that the operation under test does the only rounding that matters. Most
// tests then walk a table of values and expected results, and hand faulting calls to expectFault
// as lambdas. Zeros need a separate sign check, because -0 and +0 compare equal. The tests share
// no state; a last untyped test covers the fault class itself.
template <typename E>
class ExtendedTest : public ::testing::Test {};
// The third argument puts Portable or X87 into the test names, where the framework would otherwise
// show a bare index.
TYPED_TEST_SUITE(ExtendedTest, testing::ExtendedImplementations, testing::ExtendedImplementationName);

// E occurs only in the return type, so it cannot be deduced and callers have to write
// integer<E>(…).
template <typename E>
E integer(std::int64_t v) {
  return E::fromInteger(v);
}

/// The largest finite value: all ones at the largest exponent.
template <typename E>
E largest() {
  // The exponent is 32766, as 32767 is rejected by fromFields. The value is (2^64 − 1)·2^16320, so
  // one unit of its last place is 2^16320.
  return E::fromFields(false, E::largestBiasedExponent, ~std::uint64_t{0});
}

TYPED_TEST(ExtendedTest, ConversionsFromDoubleAndIntegerAreExact) {
  using E = TypeParam;
  struct Row {
    E value;
    bool negative;
    int biasedExponent;
    std::uint64_t significand;
  };
  // A nonzero normal value is significand·2^(biasedExponent − 16383 − 63) with bit 63 set. So 0.1,
  // which is 1.6·2^-4, has exponent 16379, and its 53 bits leave the low 11 bits zero. Subnormal
  // doubles become normal here because the exponent range reaches much lower. The smallest int64
  // has the magnitude 2^63, which no positive int64 holds, so a conversion that negated in that
  // type would overflow.
  const Row rows[] = {
      {E::fromDouble(0.1), false, 16379, 0xCCCCCCCCCCCCD000U},
      {E::fromDouble(-0.0), true, 0, 0},
      {E::fromDouble(0.0), false, 0, 0},
      {E::fromDouble(-255.0), true, 16390, 0xFF00000000000000U},
      {E::fromDouble(0x1p-1074), false, 16383 - 1074, 0x8000000000000000U},  // the smallest subnormal double
      {E::fromDouble(0x1.8p-1070), false, 16383 - 1070, 0xC000000000000000U},
      {E::fromDouble(DBL_MAX), false, 16383 + 1023, 0xFFFFFFFFFFFFF800U},
      {integer<E>(std::numeric_limits<std::int64_t>::max()), false, 16383 + 62, 0xFFFFFFFFFFFFFFFEU},
      {integer<E>(std::numeric_limits<std::int64_t>::min()), true, 16383 + 63, 0x8000000000000000U},
      {integer<E>(999999999999999999), false, 16383 + 59, 0xDE0B6B3A763FFFF0U},
      {integer<E>(0), false, 0, 0},
      {E(), false, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.value));
    // The fields are compared one by one, since comparing values would let a zero of the wrong
    // sign pass.
    EXPECT_EQ(row.value.isNegative(), row.negative);
    EXPECT_EQ(row.value.biasedExponent(), row.biasedExponent);
    EXPECT_EQ(row.value.significand(), row.significand);
  }
}

TYPED_TEST(ExtendedTest, FieldsOfADoubleAreThoseOfItsExtendedValue) {
  using E = TypeParam;
  const auto expectSameFields = [](double v) {
    const E value = E::fromDouble(v);
    // The parentheses around the braced value keep its commas from being read as separators of
    // macro arguments.
    EXPECT_EQ(extendedFieldsOfDouble(v),
              (ExtendedFields{value.isNegative(), value.biasedExponent(), value.significand()}))
        << v;
  };
  expectSameFields(0.0);
  expectSameFields(-0.0);
  // Every binade, subnormal ones included, at its start, its end and in between.
  for (int e = -1074; e <= 1023; ++e) {
    // Each of these powers is a double, down to the smallest subnormal 2^-1074, so ldexp gives it
    // without rounding.
    const double power = std::ldexp(1.0, e);
    // The neighbour towards zero is the last double of the binade below. At e = -1074 that
    // neighbour is 0, and 1.75 units round to 2, giving -2^-1073.
    for (const double v : {power, std::nextafter(power, 0.0), -power * 1.75}) {
      if (std::isfinite(v)) expectSameFields(v);
    }
  }
}

TYPED_TEST(ExtendedTest, FieldsMustBeAFiniteEncoding) {
  using E = TypeParam;
  EXPECT_EQ(E::fromFields(true, 16383, 0x8000000000000000U), integer<E>(-1));
  EXPECT_EQ(E::fromFields(false, 0, 1).significand(), 1U);  // the smallest subnormal
  // Bit 63 is stored, not implied, so it has to agree with the exponent: set for exponents 1 to
  // 32766, clear for exponent 0. Each of the next lines breaks one of these conditions or leaves
  // the exponent range.
  EXPECT_THROW((void)E::fromFields(false, 16383, 0x4000000000000000U), std::invalid_argument);   // unnormal
  EXPECT_THROW((void)E::fromFields(false, 0, 0x8000000000000000U), std::invalid_argument);       // pseudo-denormal
  EXPECT_THROW((void)E::fromFields(false, 0x7FFF, 0x8000000000000000U), std::invalid_argument);  // infinity
  EXPECT_THROW((void)E::fromFields(false, -1, 0x8000000000000000U), std::invalid_argument);
}

TYPED_TEST(ExtendedTest, NonFiniteDoublesAreInvalid) {
  using E = TypeParam;
  for (const double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
    // NaN and both infinities give the same kind of fault, already at the conversion, so no such
    // value gets into later arithmetic.
    expectFault([&] { (void)E::fromDouble(v); }, ArithmeticFaultKind::InvalidOperation, 6,
                FailingOperation::FromDouble);
  }
}

TYPED_TEST(ExtendedTest, OperandOrderOfTheOperations) {
  using E = TypeParam;
  const E five = integer<E>(5);
  const E three = integer<E>(3);
  // Sums and products cannot reveal swapped operands. The pairs 5 − 3 with 3 − 5, and 6 / 3 with 3
  // / 6, can.
  EXPECT_EQ(five + three, integer<E>(8));
  EXPECT_EQ(five - three, integer<E>(2));
  EXPECT_EQ(three - five, integer<E>(-2));
  EXPECT_EQ(five * three, integer<E>(15));
  EXPECT_EQ(integer<E>(6) / three, integer<E>(2));
  EXPECT_EQ(three / integer<E>(6), E::fromDouble(0.5));
  EXPECT_EQ(-five, integer<E>(-5));
  EXPECT_EQ(magnitude(-five), five);
}

TYPED_TEST(ExtendedTest, SixtyFourBitQuotients) {
  using E = TypeParam;
  // 1/3 to 64 bits: AAAAAAAAAAAAAAAB · 2^-65 (the remainder 2/3 rounds up); 2/3 likewise.
  EXPECT_EQ(integer<E>(1) / integer<E>(3), scaled<E>(0xAAAAAAAAAAAAAAABU, -65));
  EXPECT_EQ(integer<E>(2) / integer<E>(3), scaled<E>(0xAAAAAAAAAAAAAAABU, -64));
  // 1/7 = 0.249249…(octal): 924924…9249 and a remainder below one half.
  EXPECT_EQ(integer<E>(1) / integer<E>(7), scaled<E>(0x9249249249249249U, -66));
  // An exact quotient leaves no remainder to round; operands of different sign make it negative.
  EXPECT_EQ(integer<E>(-10) / integer<E>(4), E::fromDouble(-2.5));
}

TYPED_TEST(ExtendedTest, SumsAndProductsRoundToNearestTiesToEven) {
  using E = TypeParam;
  const E one = integer<E>(1);
  struct Row {
    E result;
    E expected;
  };
  // The unit of 1 is 2^-63, so 2^-64 is exactly half of it. The inner parentheses matter: 2^-64 +
  // 2^-100 needs only 37 bits and is exact, so the outer sum rounds once. Added from left to
  // right, 1 + 2^-64 would round to 1 first, and the 2^-100 would then be lost as well, giving 1
  // in place of 1 + 2^-63.
  const Row rows[] = {
      {one + twoTo<E>(-64), one},                                      // a tie, 1 is even
      {one + (twoTo<E>(-64) + twoTo<E>(-100)), one + twoTo<E>(-63)},   // just above the tie: up
      {one + (twoTo<E>(-64) - twoTo<E>(-100)), one},                   // just below: down
      {one + scaled<E>(3, -64), one + twoTo<E>(-62)},                  // the tie goes to the even 1 + 2^-62
      {one - twoTo<E>(-65), one},                                      // below 1 the places are finer: a tie, even
      {one - scaled<E>(3, -65), scaled<E>(0xFFFFFFFFFFFFFFFEU, -64)},  // tie between …FFFF and …FFFE
      // carries into a new binade: (2^64 − 1)·2^-64 + 2^-65 rounds to 1
      {scaled<E>(0xFFFFFFFFFFFFFFFFU, -64) + twoTo<E>(-65), one},
      // (2^32 + 1)² = 2^64 + 2^33 + 1 has 65 bits: the last is a tie, kept even
      {integer<E>(0x100000001) * integer<E>(0x100000001), scaled<E>(0x8000000100000000U, 1)},
      // (2^32 + 3)(2^32 + 1) = 2^64 + 2^34 + 3: a tie from an odd neighbour, up
      {integer<E>(0x100000003) * integer<E>(0x100000001), scaled<E>(0x8000000200000002U, 1)},
      // 3·(2^64 − 1) has 66 bits ending in 01: a quarter unit, down
      {integer<E>(3) * scaled<E>(0xFFFFFFFFFFFFFFFFU, 0), scaled<E>(0xBFFFFFFFFFFFFFFFU, 2)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.result));
    EXPECT_EQ(row.result, row.expected);
  }
}

TYPED_TEST(ExtendedTest, SignsOfZeroResults) {
  using E = TypeParam;
  const E one = integer<E>(1);
  const E negativeZero = E::fromDouble(-0.0);
  // When rounding to nearest, x − x is +0, and so is a sum of zeros with different signs. Only two
  // negative zeros add up to -0.
  EXPECT_FALSE((one - one).isNegative());
  EXPECT_FALSE((negativeZero + E()).isNegative());
  EXPECT_TRUE((negativeZero + negativeZero).isNegative());
  // Subtracting +0 is adding -0, so this is the sum of two negative zeros again.
  EXPECT_TRUE((negativeZero - E()).isNegative());
  EXPECT_TRUE((negativeZero * one).isNegative());
  EXPECT_TRUE((E() / -one).isNegative());
  EXPECT_TRUE((-twoTo<E>(-16000) * twoTo<E>(-16000)).isNegative());  // underflow to −0
  EXPECT_EQ(negativeZero + one, one);
}

TYPED_TEST(ExtendedTest, SubnormalResults) {
  using E = TypeParam;
  // This is 2^-16382, with biased exponent 1. Exponent 0 uses the same scale,
  // significand·2^-16445, so a quarter of it is 2^61 units, or 0x2000000000000000.
  const E smallestNormal = twoTo<E>(1 - 16383);
  const E quarter = E::fromDouble(0.25);
  EXPECT_EQ(smallestNormal * quarter, E::fromFields(false, 0, 0x2000000000000000U));
  // The product 2^-32764 is far below half the smallest subnormal. It becomes zero without a
  // fault, unlike an overflow.
  EXPECT_EQ(smallestNormal * smallestNormal, E());
  // 2^-16445 is the smallest subnormal; half of it is a tie that goes to 0, a little more rounds up.
  const E smallest = E::fromFields(false, 0, 1);
  EXPECT_EQ(smallest * E::fromDouble(0.5), E());
  EXPECT_EQ(smallest * E::fromDouble(0.75), smallest);
  // One and a half units is a tie between 1 and 2, and the even 2 wins.
  EXPECT_EQ(smallest * E::fromDouble(1.5), E::fromFields(false, 0, 2));
  // A subnormal that rounds up into the normal range.
  EXPECT_EQ(E::fromFields(false, 0, 0x7FFFFFFFFFFFFFFFU) + E::fromFields(false, 0, 1), smallestNormal);
  // The way back across the border is exact: 2^63 units less one is 2^63 − 1 units, which needs
  // exponent 0.
  EXPECT_EQ(smallestNormal - E::fromFields(false, 0, 1), E::fromFields(false, 0, 0x7FFFFFFFFFFFFFFFU));
  // Subnormal operands count in full.
  EXPECT_EQ(E::fromFields(false, 0, 0x4000000000000000U) / smallestNormal, E::fromDouble(0.5));
}

TYPED_TEST(ExtendedTest, ToDoubleRoundsOnceTiesToEven) {
  using E = TypeParam;
  const E one = integer<E>(1);
  struct Row {
    E value;
    double expected;
  };
  // A double has the unit 2^-52 at 1, so 2^-53 is half a unit. Between 2^53 and 2^54 the unit is
  // 2, which makes odd integers ties: 9999999999999997 lies between …996 and …998. Below 2^-1022
  // the unit stays at 2^-1074, so fewer than 53 bits are kept; rounding to 53 bits first and then
  // again could give another result.
  const Row rows[] = {
      {one + twoTo<E>(-53), 1.0},                            // tie, 1 even
      {one + twoTo<E>(-53) + twoTo<E>(-63), 1.0 + 0x1p-52},  // above the tie
      {one + twoTo<E>(-53) - twoTo<E>(-63), 1.0},            // below the tie
      {one + scaled<E>(3, -53), 1.0 + 0x1p-51},              // tie, upper neighbour even
      {integer<E>(9999999999999999), 1e16},                  // tie, 10^16 even
      {integer<E>(9999999999999997), 9999999999999996.0},    // tie, …996 even
      {-integer<E>(9999999999999997), -9999999999999996.0},
      {twoTo<E>(-1074), std::numeric_limits<double>::denorm_min()},  // subnormal doubles
      {twoTo<E>(-1075), 0.0},                                        // half the smallest: tie to 0
      {scaled<E>(3, -1076), 0x1p-1074},                              // three quarters: up
      {twoTo<E>(-1080), 0.0},
      {scaled<E>(3, -1023), 0x1.8p-1022},
      {scaled<E>(0xFFFFFFFFFFFFFFFFU, -1086), 0x1p-1022},  // rounds up into the normal range
      {E::fromFields(false, 0, 1), 0.0},                   // an extended subnormal
      {-twoTo<E>(-1080), -0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.value));
    const double result = row.value.toDouble();
    EXPECT_EQ(result, row.expected);
    // 0.0 == -0.0 holds for doubles too, so the sign of a result that underflowed is checked
    // separately.
    EXPECT_EQ(std::signbit(result), std::signbit(row.expected));
  }
}

TYPED_TEST(ExtendedTest, ToDoubleOverflowsFromHalfAUnitAboveTheLargestDouble) {
  using E = TypeParam;
  // DBL_MAX is 2^1024 − 2^971 and this value is 2^1024 − 2^970, halfway to 2^1024. The tie goes to
  // the even 2^1024, which no finite double holds.
  const E limit = scaled<E>(0xFFFFFFFFFFFFFC00U, 960);  // (2 − 2^-53)·2^1023
  // 2^960 is one unit of the extended value, so this is its nearest neighbour below the tie, and
  // it still rounds down to DBL_MAX.
  EXPECT_EQ((limit - twoTo<E>(960)).toDouble(), DBL_MAX);
  expectFault([&] { (void)limit.toDouble(); }, ArithmeticFaultKind::Overflow, 6, FailingOperation::ToDouble);
  expectFault([&] { (void)(-limit).toDouble(); }, ArithmeticFaultKind::Overflow, 6, FailingOperation::ToDouble);
  expectFault([] { (void)twoTo<E>(2000).toDouble(); }, ArithmeticFaultKind::Overflow, 6);
  expectFault([] { (void)(-twoTo<E>(16000)).toDouble(); }, ArithmeticFaultKind::Overflow, 6);
}

TYPED_TEST(ExtendedTest, FaultsOfTheOperations) {
  using E = TypeParam;
  const E one = integer<E>(1);
  const E zero;
  const E big = largest<E>();
  // Only a nonzero dividend gives division by zero. Zero over zero is an invalid operation with
  // another error number, as two lines below.
  expectFault([&] { (void)(one / zero); }, ArithmeticFaultKind::DivisionByZero, 11, FailingOperation::Quotient);
  expectFault([&] { (void)(-one / E::fromDouble(-0.0)); }, ArithmeticFaultKind::DivisionByZero, 11);
  expectFault([&] { (void)(zero / zero); }, ArithmeticFaultKind::InvalidOperation, 6, FailingOperation::Quotient);
  expectFault([&] { (void)(big * big); }, ArithmeticFaultKind::Overflow, 6, FailingOperation::Product);
  expectFault([&] { (void)(big + big); }, ArithmeticFaultKind::Overflow, 6, FailingOperation::Sum);
  // The magnitudes are added here, yet the fault has to name the difference that was asked for,
  // not a sum.
  expectFault([&] { (void)(big - (-big)); }, ArithmeticFaultKind::Overflow, 6, FailingOperation::Difference);
  expectFault([&] { (void)(big / E::fromDouble(0.5)); }, ArithmeticFaultKind::Overflow, 6, FailingOperation::Quotient);
  // Half a unit above the largest value is a tie that rounds away to 2^16384.
  expectFault([&] { (void)(big + twoTo<E>(16383 - 64)); }, ArithmeticFaultKind::Overflow, 6);
  // A quarter of a unit above the largest value rounds back down, so no fault may be raised.
  EXPECT_EQ(big + twoTo<E>(16383 - 65), big);
  EXPECT_EQ(big * one, big);
}

TYPED_TEST(ExtendedTest, Comparisons) {
  using E = TypeParam;
  const E one = integer<E>(1);
  EXPECT_TRUE(one < integer<E>(2));
  EXPECT_TRUE(integer<E>(2) >= integer<E>(2));
  EXPECT_TRUE(integer<E>(-2) < integer<E>(-1));
  EXPECT_TRUE(E::fromDouble(-0.0) == E());
  EXPECT_FALSE(E::fromDouble(-0.0) < E());
  EXPECT_TRUE(-E::fromFields(false, 0, 1) < E());
  // These two are neighbours, 2^63 − 1 and 2^63 units of 2^-16445, on either side of the border
  // between subnormal and normal.
  EXPECT_TRUE(E::fromFields(false, 0, 0x7FFFFFFFFFFFFFFFU) < twoTo<E>(1 - 16383));
  EXPECT_FALSE(one + twoTo<E>(-63) == one);
  EXPECT_TRUE(one + twoTo<E>(-63) > one);
}

TYPED_TEST(ExtendedTest, NaturalLogarithmOfKnownValues) {
  using E = TypeParam;
  // ln 2 = 0.B17217F7D1CF79AB C9E…(hex): rounded up.
  EXPECT_EQ(naturalLogarithm(integer<E>(2)), scaled<E>(0xB17217F7D1CF79ACU, -64));
  // Rounding to nearest treats both signs alike, so ln 0.5 is exactly the negated result for 2.
  EXPECT_EQ(naturalLogarithm(E::fromDouble(0.5)), -scaled<E>(0xB17217F7D1CF79ACU, -64));
  EXPECT_EQ(naturalLogarithm(integer<E>(1)), E());
  EXPECT_FALSE(naturalLogarithm(integer<E>(1)).isNegative());
  // ln 10 = 2.4D763776AAA2B05BA95…(hex)
  EXPECT_EQ(naturalLogarithm(integer<E>(10)), scaled<E>(0x935D8DDDAAA8AC17U, -62));
  // ln(1 + 2^-63) = 2^-63 − 2^-127 + …, and ln(1 − 2^-64) = −2^-64 − 2^-129 − …
  EXPECT_EQ(naturalLogarithm(integer<E>(1) + twoTo<E>(-63)), scaled<E>(0xFFFFFFFFFFFFFFFFU, -127));
  // The unit of 2^-64 is 2^-127, so the next term, 2^-129, is a quarter unit and drops out.
  EXPECT_EQ(naturalLogarithm(integer<E>(1) - twoTo<E>(-64)), -twoTo<E>(-64));
}

TYPED_TEST(ExtendedTest, NaturalLogarithmOfZeroOrNegativeIsADomainError) {
  using E = TypeParam;
  // -0 counts as zero here, and even the negative value nearest to zero has to be refused. Zero
  // gives the same domain error as negative values, not a division by zero.
  for (const E v : {E(), E::fromDouble(-0.0), integer<E>(-1), -E::fromFields(false, 0, 1)}) {
    SCOPED_TRACE(::testing::PrintToString(v));
    expectFault([&] { (void)naturalLogarithm(v); }, ArithmeticFaultKind::DomainError, 5,
                FailingOperation::NaturalLogarithm);
  }
}

TYPED_TEST(ExtendedTest, FloorRoundsTowardsMinusInfinity) {
  using E = TypeParam;
  struct Row {
    E value;
    E expected;
  };
  // Negative fractions tell floor from truncation, which would turn -1.3 into -1. In the carry row
  // the magnitude 2^63 − 0.5 fills all 64 bits; cutting off the half leaves 2^63 − 1, and the step
  // away from zero makes it 2^63. From 2^63 upwards the unit is at least 1, so such values are
  // already whole.
  const Row rows[] = {
      {E::fromDouble(-1.3), integer<E>(-2)},
      {E::fromDouble(1.3), integer<E>(1)},
      {integer<E>(-2), integer<E>(-2)},
      {E::fromDouble(2.5), integer<E>(2)},
      {E::fromDouble(-0.5), integer<E>(-1)},
      {E::fromDouble(0.999999), E()},
      {-twoTo<E>(-70), integer<E>(-1)},
      {-E::fromFields(false, 0, 1), integer<E>(-1)},
      {twoTo<E>(62) + E::fromDouble(0.5), twoTo<E>(62)},
      {-(twoTo<E>(63) - E::fromDouble(0.5)), -twoTo<E>(63)},         // the carry into a new binade
      {twoTo<E>(100) + twoTo<E>(40), twoTo<E>(100) + twoTo<E>(40)},  // no bits below the point
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.value));
    EXPECT_EQ(floorOf(row.value), row.expected);
  }
  // Floor keeps the sign of a zero operand, and a positive fraction gives +0.
  EXPECT_TRUE(floorOf(E::fromDouble(-0.0)).isNegative());
  EXPECT_FALSE(floorOf(E::fromDouble(0.3)).isNegative());
}

TYPED_TEST(ExtendedTest, RoundToInteger16TiesToEvenAndItsRange) {
  using E = TypeParam;
  struct Row {
    E value;
    std::int16_t expected;
  };
  const E half = E::fromDouble(0.5);
  // The small offsets are one unit of the value they change, so these rows are the nearest
  // neighbours of a tie. For 32767.5, which lies between 2^14 and 2^15, the unit is 2^-49.
  const Row rows[] = {
      {half, 0},
      {half + twoTo<E>(-64), 1},  // above the tie (not a double: no rounding to double first)
      {half - twoTo<E>(-65), 0},
      {E::fromDouble(1.5), 2},
      {E::fromDouble(1.5) - twoTo<E>(-63), 1},
      {E::fromDouble(2.5), 2},
      {E::fromDouble(2.5) + twoTo<E>(-62), 3},
      {-half, 0},
      {E::fromDouble(-1.5), -2},
      {E::fromDouble(-2.5), -2},
      {E::fromFields(false, 0, 5), 0},
      {integer<E>(32767), 32767},
      {E::fromDouble(32767.5) - twoTo<E>(-49), 32767},
      {E::fromDouble(-32768.5), -32768},  // tie, -32768 is even
      {integer<E>(-32768), -32768},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.value));
    EXPECT_EQ(roundToInteger16(row.value), row.expected);
  }
  // The range applies to the rounded result, which makes its ends uneven: 32767.5 ties to 32768
  // and does not fit, while -32768.5 ties to -32768 and does. One unit further down, the result is
  // -32769. The low 16 bits of 2^100 and -2^63 are zero, so merely cutting off high bits would
  // return 0 without a fault.
  for (const E outside : {E::fromDouble(32767.5), integer<E>(40000), E::fromDouble(-32768.5) - twoTo<E>(-48),
                          integer<E>(-32769), twoTo<E>(100), -twoTo<E>(63)}) {
    SCOPED_TRACE(::testing::PrintToString(outside));
    expectFault([&] { (void)roundToInteger16(outside); }, ArithmeticFaultKind::InvalidOperation, 6,
                FailingOperation::RoundToInteger);
  }
}

TYPED_TEST(ExtendedTest, RoundToInteger32TiesToEvenAndItsRange) {
  using E = TypeParam;
  struct Row {
    E value;
    std::int32_t expected;
  };
  // Near 12345678.5 the unit is 2^-40 and that of a double is 2^-29, so a detour through double
  // would lose the offset and see a tie.
  const Row rows[] = {
      {E::fromDouble(12345678.5), 12345678},
      {E::fromDouble(12345678.5) + twoTo<E>(-40), 12345679},
      {E::fromDouble(12345679.5), 12345680},
      {E::fromDouble(12345679.5) - twoTo<E>(-40), 12345679},
      {E::fromDouble(-1.5), -2},
      {integer<E>(2147483647), 2147483647},
      {E::fromDouble(2147483647.5) - twoTo<E>(-32), 2147483647},
      {E::fromDouble(-2147483648.5), std::numeric_limits<std::int32_t>::min()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.value));
    EXPECT_EQ(roundToInteger32(row.value), row.expected);
  }
  // 1e10 fits 64 bits but not 32, so a conversion by way of a 64-bit integer still needs its own
  // range check.
  for (const E outside :
       {E::fromDouble(2147483647.5), E::fromDouble(-2147483648.5) - twoTo<E>(-31), E::fromDouble(1e10), largest<E>()}) {
    SCOPED_TRACE(::testing::PrintToString(outside));
    expectFault([&] { (void)roundToInteger32(outside); }, ArithmeticFaultKind::InvalidOperation, 6);
  }
}

TEST(ArithmeticFaultTest, KindsMapToRuntimeErrorNumbers) {
  struct Row {
    ArithmeticFaultKind kind;
    int number;
  };
  // Two kinds share the number 6, so the number alone does not identify the kind.
  const Row rows[] = {{ArithmeticFaultKind::InvalidOperation, 6},
                      {ArithmeticFaultKind::DivisionByZero, 11},
                      {ArithmeticFaultKind::Overflow, 6},
                      {ArithmeticFaultKind::DomainError, 5}};
  for (const Row& row : rows) {
    EXPECT_EQ(runtimeErrorNumberOf(row.kind), row.number);
    // The operation is only carried along; the number follows from the kind, so one operation
    // serves for the four rows.
    const ArithmeticFault fault(row.kind, FailingOperation::Quotient);
    EXPECT_EQ(fault.kind(), row.kind);
    EXPECT_EQ(fault.runtimeErrorNumber(), row.number);
    EXPECT_EQ(fault.failingOperation(), FailingOperation::Quotient);
    // The string_view makes this a comparison of the text; two plain character pointers would be
    // compared by address.
    EXPECT_EQ(std::string_view(fault.what()), runtimeErrorMessage(row.number));
  }
}

}  // namespace
}  // namespace zelkamo
