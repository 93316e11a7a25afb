// The table of rounded powers of ten and the octal-digit scaling.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "runtime/numbers/exact_power_of_ten.hpp"
#include "runtime/numbers/power_of_ten.hpp"
#include "tests/runtime/numbers/extended_values.hpp"

namespace zelkamo {
namespace {

// The exponents are a nonzero octal digit times its place value: 1 to 7, 8 to 56 in steps of 8,
// and 64 to 320 in steps of 64. That makes 7 + 7 + 5 = 19, doubled by the negative ones.
TEST(PowerOfTenTableTest, HoldsTheThirtyEightExponentsGroupedByOctalDigit) {
  std::set<int> expected;
  for (int group = 0, placeValue = 1; group < 3; ++group, placeValue *= 8) {
    for (int digit = 1; digit <= (group < 2 ? 7 : 5); ++digit) {
      expected.insert(digit * placeValue);
      expected.insert(-digit * placeValue);
    }
  }
  // As sets the two compare without regard to the order of the table.
  const std::set<int> present(powerOfTenTableExponents.begin(), powerOfTenTableExponents.end());
  EXPECT_EQ(present, expected);
  for (const int exponent : powerOfTenTableExponents) {
    SCOPED_TRACE(exponent);
    EXPECT_EQ(powerOfTen(exponent), exactPowerOfTen(exponent));
  }
}

TEST(PowerOfTenTableTest, KnownEntries) {
  // 10^-1 has the significand CCCCCCCCCCCCCCCD.
  EXPECT_EQ(powerOfTen(-1).significand(), 0xCCCCCCCCCCCCCCCDU);
  // 0.1 is 1.6 · 2^-4, hence the 4 below the bias.
  EXPECT_EQ(powerOfTen(-1).biasedExponent(), 16383 - 4);
  // The positive entries up to 10^24 are exact.
  EXPECT_EQ(powerOfTen(24), Extended::fromInteger(1000000000000) * Extended::fromInteger(1000000000000));
  EXPECT_EQ(powerOfTen(16), Extended::fromInteger(10000000000000000));
  EXPECT_EQ(powerOfTen(7), Extended::fromInteger(10000000));
  // 10^32 is not exact: 5^32 needs 75 bits.
  EXPECT_EQ(powerOfTen(32).significand(), 0x9DC5ADA82B70B59EU);
  // None of these is a single octal digit times its place value within the table: 9 is 8 + 1, 65
  // is 64 + 1, and 384 is one step of 64 beyond 320.
  for (const int outside : {0, 9, 65, 384, -321}) {
    SCOPED_TRACE(outside);
    EXPECT_THROW((void)powerOfTen(outside), std::invalid_argument);
  }
}

// For -346 the digits 5, 3, 2 stand for 320 + 24 + 2, so the factors are 10^-2, 10^-24 and
// 10^-320. A zero digit adds no factor, as 64 and 8 show. The order matters because every product
// is rounded.
TEST(ScaleByPowerOfTenTest, MultipliesByTheEntriesOfTheOctalDigitsInOrder) {
  const Extended v = Extended::fromDouble(1234.5);
  struct Row {
    int s;
    std::initializer_list<int> factors;  // the table entries, lowest octal digit first
  };
  const Row rows[] = {
      {-17, {-1, -16}},         // octal 21
      {-3, {-3}},               // octal 3
      {15, {7, 8}},             // octal 17
      {-346, {-2, -24, -320}},  // octal 532
      {314, {2, 56, 256}},      // octal 472
      {64, {64}},               // octal 100
      {8, {8}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.s);
    Extended expected = v;
    for (const int factor : row.factors) {
      expected = expected * powerOfTen(factor);
    }
    EXPECT_EQ(scaleByPowerOfTen(v, row.s), expected);
  }
}

TEST(ScaleByPowerOfTenTest, ZeroReturnsTheValueUnchanged) {
  const Extended v = Extended::fromDouble(0.1);
  EXPECT_EQ(scaleByPowerOfTen(v, 0), v);
}

TEST(ScaleByPowerOfTenTest, EachProductIsRoundedBeforeTheNext) {
  // 644461693100611747 · 10^-17 in two roundings (10^-1, then 10^-16) is one
  // unit below the correctly rounded extended value …C856 · 2^-61.
  const Extended v = Extended::fromInteger(644461693100611747);
  const Extended stepwise = (v * powerOfTen(-1)) * powerOfTen(-16);
  EXPECT_EQ(scaleByPowerOfTen(v, -17), stepwise);
  // Pins the digits as well, so that the two computations above cannot go wrong together
  // unnoticed.
  EXPECT_EQ(stepwise, testing::scaled<Extended>(0xCE3A4D493D69C855U, -61));
}

// 383 is octal 577, the largest sum that the table can form: 7 + 56 + 320. 384 is octal 600 and
// would need a digit 6 in the last group.
TEST(ScaleByPowerOfTenTest, BeyondTheTableIsRefused) {
  const Extended one = Extended::fromInteger(1);
  EXPECT_THROW((void)scaleByPowerOfTen(one, 384), std::invalid_argument);
  EXPECT_THROW((void)scaleByPowerOfTen(one, -400), std::invalid_argument);
  EXPECT_NO_THROW((void)scaleByPowerOfTen(one, 383));
}

}  // namespace
}  // namespace zelkamo
