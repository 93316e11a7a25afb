// The formatter's decimal exponent from the table against the logarithms it
// stands for: at the edges of the safety margin around every power of ten,
// next to the powers, at the ends of every binade and on random doubles.

#include "conversion/decimal_exponent.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace zelkamo {
namespace {

double fromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

/// Both ways agree on the double with these bits and its negative.
void expectAgreement(std::uint64_t bits) {
  const double value = fromBits(bits);
  ASSERT_EQ(decimalExponent(value), decimalExponentByLogarithm(value)) << std::hexfloat << value;
  ASSERT_EQ(decimalExponent(-value), decimalExponentByLogarithm(-value)) << std::hexfloat << -value;
}

TEST(DecimalExponentTest, X87AgreesAroundEveryPowerOfTen) {
  const auto margin = static_cast<std::int64_t>(decimalExponentMargin);
  // Next to the power, where the logarithms decide, and at both sides of the
  // margin's edges, where the table starts to.
  const std::int64_t steps[] = {0, 1, 2, 3, margin - 1, margin, margin + 1, margin + 2, 4 * margin};
  for (int k = -323; k <= 308; ++k) {
    SCOPED_TRACE(k);
    const auto power = std::bit_cast<std::uint64_t>(std::strtod(("1E" + std::to_string(k)).c_str(), nullptr));
    for (const std::int64_t step : steps) {
      for (const std::int64_t signedStep : {step, -step}) {
        const std::uint64_t bits = power + static_cast<std::uint64_t>(signedStep);
        if (bits == 0 || bits >= std::bit_cast<std::uint64_t>(DBL_MAX)) continue;
        expectAgreement(bits);
      }
    }
  }
}

TEST(DecimalExponentTest, X87AgreesAtBothEndsOfEveryBinade) {
  for (std::uint64_t biased = 0; biased <= 2046; ++biased) {
    SCOPED_TRACE(biased);
    const std::uint64_t start = biased << 52U;
    expectAgreement(start == 0 ? 1 : start);
    expectAgreement(start | ((std::uint64_t{1} << 52U) - 1));
  }
}

TEST(DecimalExponentTest, X87AgreesOnRandomDoubles) {
  std::mt19937_64 random(12);  // fixed: the same doubles every run
  for (int i = 0; i < 200'000; ++i) {
    const std::uint64_t bits = random() % std::bit_cast<std::uint64_t>(DBL_MAX) + 1;
    expectAgreement(bits);
  }
}

TEST(DecimalExponentTest, X87KnownExponents) {
  struct Row {
    double value;
    int exponent;
  };
  const Row rows[] = {{1.0, 1},   {9.5, 1}, {10.0, 2},      {999.0, 3},      {1000.0, 4},
                      {0.05, -1}, {0.5, 0}, {DBL_MAX, 309}, {DBL_MIN, -307}, {0x1p-1074, -323}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(decimalExponent(row.value), row.exponent);
    EXPECT_EQ(decimalExponent(-row.value), row.exponent);
  }
}

}  // namespace
}  // namespace zelkamo
