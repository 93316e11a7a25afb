// The powers of ten rounded to the extended format and the octal-digit
// scaling. Every entry is checked against whole-number arithmetic of its own
// (32-bit limbs, nothing shared with the table's computation): the entry
// v = s·2^e must lie within half a unit of the last place of 10^n, and on an
// exact half the significand must be even.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "runtime/number_texts/power_of_ten.hpp"
#include "tests/runtime/extended/extended_values.hpp"
#include "tests/runtime/extended/whole_number.hpp"

namespace zelkamo {
namespace {

using testing::WholeNumber;

TEST(ExactPowerOfTenTest, EveryEntryIsTheNearestExtendedValue) {
  for (int n = lowestPowerOfTen; n <= highestPowerOfTen; ++n) {
    SCOPED_TRACE(n);
    const ExtendedFields entry = exactPowerOfTenFields(n);
    ASSERT_FALSE(entry.negative);
    ASSERT_NE(entry.significand >> 63U, 0U);
    const int e = entry.biasedExponent - 16383 - 63;  // v = s·2^e
    // In units of 2^(e − 2): the neighbours' midpoints are 4s − 2 and 4s + 2
    // (4s − 1 below a power of two, where the lower neighbour is finer).
    const WholeNumber fourS = WholeNumber(entry.significand) * WholeNumber(4);
    const bool powerOfTwo = entry.significand == std::uint64_t{1} << 63U;
    WholeNumber lower = WholeNumber(entry.significand - 1) * WholeNumber(4) + WholeNumber(powerOfTwo ? 3 : 2);
    WholeNumber upper = fourS + WholeNumber(2);
    // 10^n in the same units, both sides scaled by whole powers so that nothing is fractional.
    WholeNumber target(4);
    if (n >= 0) {
      target = target * WholeNumber::powerOfTen(n);
      if (e >= 0) {
        lower = lower * WholeNumber::powerOfTwo(e);
        upper = upper * WholeNumber::powerOfTwo(e);
      } else {
        target = target * WholeNumber::powerOfTwo(-e);
      }
    } else {
      ASSERT_LT(e, 0);
      target = target * WholeNumber::powerOfTwo(-e);
      lower = lower * WholeNumber::powerOfTen(-n);
      upper = upper * WholeNumber::powerOfTen(-n);
    }
    EXPECT_LE(lower, target);
    EXPECT_LE(target, upper);
    if (target == lower || target == upper) {
      EXPECT_EQ(entry.significand % 2, 0U) << "a tie must go to the even significand";
    }
  }
}

TEST(ExactPowerOfTenTest, KnownEntriesAndTheRange) {
  EXPECT_EQ(exactPowerOfTen(0), Extended::fromInteger(1));
  EXPECT_EQ(exactPowerOfTen(27).significand(), 0xCECB8F27F4200F3AU);  // 5^27 fits 63 bits: exact
  EXPECT_EQ(exactPowerOfTenFields(-1).significand, 0xCCCCCCCCCCCCCCCDU);
  EXPECT_EQ(exactPowerOfTenFields(-308).biasedExponent, 16383 - 1024);
  EXPECT_EQ(exactPowerOfTen(5).significand(), exactPowerOfTenFields(5).significand);
  // The positive powers up to 10^27 are exact; 10^32 is not: 5^32 needs 75 bits.
  EXPECT_EQ(exactPowerOfTen(24), Extended::fromInteger(1000000000000) * Extended::fromInteger(1000000000000));
  EXPECT_EQ(exactPowerOfTen(16), Extended::fromInteger(10000000000000000));
  EXPECT_EQ(exactPowerOfTen(32).significand(), 0x9DC5ADA82B70B59EU);
  EXPECT_THROW((void)exactPowerOfTen(highestPowerOfTen + 1), std::invalid_argument);
  EXPECT_THROW((void)exactPowerOfTenFields(lowestPowerOfTen - 1), std::invalid_argument);
}

TEST(ScaleByPowerOfTenTest, MultipliesByTheEntriesOfTheOctalDigitsInOrder) {
  const Extended v = Extended::fromDouble(1234.5);
  struct Row {
    int s;
    std::initializer_list<int> factors;  // the powers multiplied by, lowest octal digit first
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
      expected = expected * exactPowerOfTen(factor);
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
  const Extended stepwise = (v * exactPowerOfTen(-1)) * exactPowerOfTen(-16);
  EXPECT_EQ(scaleByPowerOfTen(v, -17), stepwise);
  EXPECT_EQ(stepwise, testing::scaled<Extended>(0xCE3A4D493D69C855U, -61));
}

TEST(ScaleByPowerOfTenTest, BeyondTheTableIsRefused) {
  const Extended one = Extended::fromInteger(1);
  EXPECT_THROW((void)scaleByPowerOfTen(one, 384), std::invalid_argument);
  EXPECT_THROW((void)scaleByPowerOfTen(one, -400), std::invalid_argument);
  EXPECT_NO_THROW((void)scaleByPowerOfTen(one, 383));
}

}  // namespace
}  // namespace zelkamo
