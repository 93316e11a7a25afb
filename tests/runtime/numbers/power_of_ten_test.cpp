// The table of rounded powers of ten and the octal-digit scaling.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "runtime/numbers/power_of_ten.hpp"

namespace zelkamo {
namespace {

Extended ext(long double v) { return Extended::fromLongDouble(v); }

TEST(PowerOfTenTableTest, HoldsTheThirtyEightExponentsGroupedByOctalDigit) {
  std::set<int> expected;
  for (int group = 0, placeValue = 1; group < 3; ++group, placeValue *= 8) {
    for (int digit = 1; digit <= (group < 2 ? 7 : 5); ++digit) {
      expected.insert(digit * placeValue);
      expected.insert(-digit * placeValue);
    }
  }
  std::set<int> present;
  for (const PowerOfTen& entry : powerOfTenTable) {
    present.insert(entry.exponent);
  }
  EXPECT_EQ(powerOfTenTable.size(), 38U);
  EXPECT_EQ(present, expected);
}

TEST(PowerOfTenTableTest, EachEntryIsTheCorrectlyRoundedPower) {
  // glibc's strtold rounds correctly to the extended format: the reference.
  for (const PowerOfTen& entry : powerOfTenTable) {
    SCOPED_TRACE(entry.exponent);
    const std::string text = "1e" + std::to_string(entry.exponent);
    EXPECT_EQ(entry.value.value(), std::strtold(text.c_str(), nullptr));
    EXPECT_EQ(powerOfTen(entry.exponent).value(), entry.value.value());
  }
}

TEST(PowerOfTenTableTest, KnownEntries) {
  // 10^-1 has the significand CCCCCCCCCCCCCCCD.
  EXPECT_EQ(powerOfTen(-1).significand(), 0xCCCCCCCCCCCCCCCDU);
  EXPECT_EQ(powerOfTen(-1).biasedExponent(), 16383 - 4);
  // The positive entries up to 10^24 are exact.
  EXPECT_EQ(powerOfTen(24).value(), 1000000000000000000000000.0L);
  EXPECT_EQ(powerOfTen(16).value(), 1e16L);
  EXPECT_EQ(powerOfTen(7).value(), 1e7L);
  // 10^32 is not exact: 5^32 needs 75 bits.
  EXPECT_EQ(powerOfTen(32).significand(), 0x9DC5ADA82B70B59EU);
  EXPECT_THROW((void)powerOfTen(9), std::invalid_argument);
  EXPECT_THROW((void)powerOfTen(0), std::invalid_argument);
}

TEST(ScaleByPowerOfTenTest, MultipliesByTheEntriesOfTheOctalDigitsInOrder) {
  const Extended v = ext(1234.5L);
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
    EXPECT_EQ(scaleByPowerOfTen(v, row.s).value(), expected.value());
  }
}

TEST(ScaleByPowerOfTenTest, ZeroReturnsTheValueUnchanged) {
  const Extended v = ext(0.1L);
  EXPECT_EQ(scaleByPowerOfTen(v, 0).value(), v.value());
}

TEST(ScaleByPowerOfTenTest, EachProductIsRoundedBeforeTheNext) {
  // 644461693100611747 · 10^-17 in two roundings (10^-1, then 10^-16) is not the
  // correctly rounded extended value of 6.44461693100611747.
  const Extended v = Extended::fromInteger(644461693100611747);
  const Extended stepwise = (v * powerOfTen(-1)) * powerOfTen(-16);
  EXPECT_EQ(scaleByPowerOfTen(v, -17).value(), stepwise.value());
  EXPECT_NE(scaleByPowerOfTen(v, -17).value(), std::strtold("6.44461693100611747", nullptr));
}

TEST(ScaleByPowerOfTenTest, BeyondTheTableIsRefused) {
  EXPECT_THROW((void)scaleByPowerOfTen(ext(1.0L), 384), std::invalid_argument);
  EXPECT_THROW((void)scaleByPowerOfTen(ext(1.0L), -400), std::invalid_argument);
  EXPECT_NO_THROW((void)scaleByPowerOfTen(ext(1.0L), 383));
}

}  // namespace
}  // namespace zelkamo
