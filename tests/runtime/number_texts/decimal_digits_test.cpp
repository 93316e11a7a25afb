// The decimal digits of a double: the exponent estimate, the 1 − 922·2^-64
// threshold and the 922·2^-64 increment, each on both sides of its edge.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "runtime/number_texts/decimal_digits.hpp"
#include "runtime/number_texts/power_of_ten.hpp"
#include "tests/runtime/extended/extended_values.hpp"

namespace zelkamo {
namespace {

/// m · 2^-shift as an extended value (exact for a 64-bit m).
Extended scaled(unsigned long long m, int shift) { return testing::scaled<Extended>(m, -shift); }

/// p with 10^(p−1) ≤ |x| < 10^p, read from a 30-digit exponent form.
int trueDecimalExponent(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.30e", std::fabs(x));
  return std::atoi(std::strchr(text, 'e') + 1) + 1;
}

TEST(DecimalDigitsTest, ConstantsOfTheRounding) {
  EXPECT_EQ(roundingIncrement.significand(), std::uint64_t{922} << 54U);
  EXPECT_EQ(roundingIncrement.biasedExponent(), 16383 - 55);
  EXPECT_EQ(scaledFractionLimit, Extended::fromInteger(1) - roundingIncrement);
  EXPECT_EQ(scaledFractionLimit.significand(), 0xFFFFFFFFFFFFFC66U);
  EXPECT_EQ(scaledFractionLimit.biasedExponent(), 16383 - 1);
}

TEST(DecimalDigitsTest, ExponentEstimateIsThePowerOrOneLess) {
  auto check = [](double x) {
    if (x == 0.0) {
      return;
    }
    SCOPED_TRACE(x);
    const int k = decimalExponentEstimate(x);
    const int p = trueDecimalExponent(x);
    EXPECT_TRUE(k == p || k == p - 1) << "k " << k << " p " << p;
  };
  for (int e = -1074; e <= 1023; ++e) {
    const double power = std::ldexp(1.0, e);
    check(power);
    check(std::nextafter(power, 0.0));
    if (e > -1074) {
      check(power * 1.9999999999999998);
    }
  }
  for (int j = -323; j <= 308; ++j) {
    const double power = std::strtod(("1e" + std::to_string(j)).c_str(), nullptr);
    check(power);
    check(std::nextafter(power, 0.0));
    check(std::nextafter(power, DBL_MAX));
  }
  check(DBL_MAX);
  EXPECT_EQ(decimalExponentEstimate(1.0), 0);
}

TEST(DecimalDigitsTest, ThresholdOfTheScaledValue) {
  // At 1 − 922·2^-64 the value is scaled once more by 10^-1 and k grows by 1.
  EXPECT_EQ(digitsOfScaledValue(scaledFractionLimit, 4), (DecimalDigits{DigitText("1"), 5}));
  // One unit below: no rescaling, and the sum 1 − 2^-64 gives sixteen nines.
  EXPECT_EQ(digitsOfScaledValue(scaled(0xFFFFFFFFFFFFFC65U, 64), 4), (DecimalDigits{DigitText("9999999999999999"), 4}));
  EXPECT_EQ(digitsOfScaledValue(Extended::fromInteger(1), 0), (DecimalDigits{DigitText("1"), 1}));
}

TEST(DecimalDigitsTest, IncrementRoundsUpFromJustBelowHalfAUnit) {
  // For each row the first y is the smallest extended value whose sum with
  // 922·2^-64 reaches the next 16-digit number; the second is one unit below.
  struct Row {
    unsigned long long significand;
    int shift;
    const char* digits;
  };
  const Row rows[] = {
      {0x800000000000039BULL, 64, "5000000000000001"}, {0x800000000000039AULL, 64, "5"},
      {0xFCD6E9BA37B2E83CULL, 67, "1234567890123457"}, {0xFCD6E9BA37B2E83BULL, 67, "1234567890123456"},
      {0xFFFFFFFFFFFFF532ULL, 64, "9999999999999999"}, {0xFFFFFFFFFFFFF531ULL, 64, "9999999999999998"},
      {0xCCCCCCCCCCCCE9A3ULL, 67, "1000000000000001"}, {0xCCCCCCCCCCCCE9A2ULL, 67, "1"},
      {0x8B2D1046E895D91AULL, 65, "2718281828459046"}, {0x8B2D1046E895D919ULL, 65, "2718281828459045"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.digits);
    EXPECT_EQ(digitsOfScaledValue(scaled(row.significand, row.shift), 7), (DecimalDigits{DigitText(row.digits), 7}));
  }
}

TEST(DecimalDigitsTest, DigitsOfDoubles) {
  struct Row {
    double value;
    const char* digits;
    int exponent;
  };
  const Row rows[] = {
      {0.0, "0", 0},
      {-0.0, "0", 0},
      {1.0, "1", 1},
      {-1.0, "1", 1},
      {0.5, "5", 0},
      {100.0, "1", 3},
      {0.1, "1", 0},
      {1e-17, "1", -16},
      {1.0 / 3.0, "3333333333333333", 0},
      {2.0 / 3.0, "6666666666666666", 0},
      {0.56, "5600000000000001", 0},
      {8.03, "8029999999999999", 1},
      {0.07, "7000000000000001", -1},
      {1e22, "1", 23},
      {1e23, "9999999999999999", 23},  // the double lies below 10^23
      {DBL_MAX, "1797693134862316", 309},
      {std::numeric_limits<double>::denorm_min(), "4940656458412465", -323},
      {DBL_MIN, "2225073858507201", -307},
      // exact remainder 0.50022 of a unit of the 16th digit, 0.49981 after the scaling: down
      {512.07, "51207", 3},
      {720.07, "72007", 3},
      {734.2249604576919, "7342249604576918", 3},   // exact remainder 0.50024: down
      {946198.2893611596, "9461982893611596", 6},   // exact remainder 0.50026: up
      {176.30606128140235, "1763060612814023", 3},  // exact remainder 0.50005: down
      {960757.7343766443, "9607577343766443", 6},   // exact remainder 0.50005, scaling noise: up
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(decimalDigits(row.value), (DecimalDigits{DigitText(row.digits), row.exponent}));
  }
}

TEST(DecimalDigitsTest, FirstDigitIsNeverZeroAndNoTrailingZeros) {
  for (int e = -1074; e <= 1023; e += 7) {
    for (const double factor : {1.0, 1.1, 1.37, 1.5, 1.9999999999999998}) {
      const double x = std::ldexp(factor, e);
      SCOPED_TRACE(x);
      const DecimalDigits d = decimalDigits(x);
      ASSERT_FALSE(d.digits.empty());
      EXPECT_LE(d.digits.size(), 16U);
      EXPECT_NE(d.digits.front(), '0');
      EXPECT_NE(d.digits.back(), '0');
      EXPECT_EQ(d.exponent, trueDecimalExponent(x));
    }
  }
}

}  // namespace
}  // namespace zelkamo
