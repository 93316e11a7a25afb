// The natural logarithm against a reference of its own: ln v = k·ln 2 + ln(1 + t)
// with ln 2 = Σ 1/(i·2^i) and the plain series of ln(1 + t), in whole numbers
// with 256 fraction bits. Every result must lie within one unit of its last
// place of the true logarithm, over the whole exponent range, at the places
// where the computation changes its way (1, √2, the ends of its intervals) and
// for random values.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "runtime/extended/logarithm_fields.hpp"
#include "tests/runtime/extended/whole_number.hpp"

namespace zelkamo {
namespace {

using testing::WholeNumber;

constexpr int fractionBits = 256;

/// A value with 256 fraction bits, as sign and magnitude.
struct Fixed {
  bool negative = false;
  WholeNumber size;
};

Fixed operator+(const Fixed& a, const Fixed& b) {
  if (a.negative == b.negative) {
    return Fixed{a.negative, a.size + b.size};
  }
  return a.size < b.size ? Fixed{b.negative, b.size - a.size} : Fixed{a.negative, a.size - b.size};
}

Fixed negated(Fixed v) { return Fixed{!v.negative, v.size}; }

const WholeNumber& lnTwo() {
  static const WholeNumber value = [] {
    WholeNumber sum;
    for (std::uint32_t i = 1; i <= fractionBits + 8; ++i) {
      sum = sum + WholeNumber::powerOfTwo(fractionBits + 8 - static_cast<int>(i)).dividedBy(i);
    }
    return sum.shiftedRight(8);
  }();
  return value;
}

/// ln(1 + t) for |t| < 1/2 given with 256 fraction bits: t − t²/2 + t³/3 − …
Fixed lnOnePlus(const Fixed& t) {
  Fixed sum;
  WholeNumber power = t.size;
  for (std::uint32_t i = 1; !power.isZero(); ++i) {
    // A negative t makes every term negative; a positive one alternates.
    const bool negativeTerm = t.negative || i % 2 == 0;
    sum = sum + Fixed{negativeTerm, power.dividedBy(i)};
    power = (power * t.size).shiftedRight(fractionBits);
  }
  return sum;
}

/// The reference logarithm of the positive value with these fields.
Fixed referenceLogarithm(int biasedExponent, std::uint64_t significand) {
  const int leading = std::countl_zero(significand);
  const std::uint64_t m = significand << static_cast<unsigned>(leading);
  std::int64_t k = (biasedExponent == 0 ? 1 : biasedExponent) - leading - 16383;  // v = (m/2^63)·2^k
  // t = m/2^63 − 1, or m/2^64 − 1 with k + 1 when that is nearer 0.
  Fixed t;
  if (m >= 0xB504F333F9DE6484U) {
    ++k;
    t = Fixed{true, WholeNumber(0 - m) * WholeNumber::powerOfTwo(fractionBits - 64)};
  } else {
    t = Fixed{false, WholeNumber(m - (std::uint64_t{1} << 63U)) * WholeNumber::powerOfTwo(fractionBits - 63)};
  }
  const Fixed multiple{k < 0, lnTwo() * WholeNumber(static_cast<std::uint64_t>(k < 0 ? -k : k))};
  return multiple + lnOnePlus(t);
}

/// Expects the logarithm of the fields to lie within one unit of its last place of the reference.
void expectWithinOneUnit(int biasedExponent, std::uint64_t significand) {
  SCOPED_TRACE(::testing::Message() << "significand " << std::hex << significand << std::dec << ", exponent "
                                    << biasedExponent);
  const ExtendedFields result = logarithmFields(biasedExponent, significand);
  const Fixed reference = referenceLogarithm(biasedExponent, significand);
  if (result.significand == 0) {
    EXPECT_TRUE(reference.size.isZero());
    return;
  }
  ASSERT_NE(result.significand >> 63U, 0U);
  const int unitPower = result.biasedExponent - 16383 - 63 + fractionBits;  // one unit in 2^-256
  ASSERT_GE(unitPower, 0);
  const WholeNumber unit = WholeNumber::powerOfTwo(unitPower);
  const Fixed computed{result.negative, WholeNumber(result.significand) * unit};
  const Fixed error = computed + negated(reference);
  EXPECT_LT(error.size, unit);
  EXPECT_EQ(result.negative, reference.negative);
}

TEST(LogarithmTest, ReferenceConstantLnTwo) {
  // ln 2 = 0.B17217F7D1CF79ABC9E3B39803F2F6AF…(hex)
  EXPECT_EQ(lnTwo().shiftedRight(fractionBits - 64), WholeNumber(0xB17217F7D1CF79ABU));
}

TEST(LogarithmTest, WithinOneUnitWhereTheComputationChangesItsWay) {
  constexpr std::uint64_t top = std::uint64_t{1} << 63U;
  constexpr std::uint64_t sqrtTwo = 0xB504F333F9DE6484U;
  const std::uint64_t significands[] = {
      top,         top + 1, top + 2,     top + 12345,         ~std::uint64_t{0},   ~std::uint64_t{0} - 1,
      sqrtTwo - 1, sqrtTwo, sqrtTwo + 1, 0xA000000000000000U, 0xADF85458A2BB4A9AU,  // 10 and e
  };
  for (const std::uint64_t s : significands) {
    for (const int exponent : {16383, 16382, 16384, 16383 + 1000, 16383 - 5000, 32766, 1}) {
      expectWithinOneUnit(exponent, s);
    }
  }
  // The ends of the intervals of t = x − 1 (width 2^-7), on both sides.
  for (std::uint64_t j = 0; j <= 53; ++j) {
    const std::uint64_t start = top + (j << (63 - 7));
    expectWithinOneUnit(16383, start);
    expectWithinOneUnit(16383, start - 1);
  }
  for (std::uint64_t j = 1; j <= 38; ++j) {
    const std::uint64_t start = 0 - (j << (64 - 7));  // t = −j/128 with k + 1
    expectWithinOneUnit(16382, start);
    expectWithinOneUnit(16382, start - 1);
    expectWithinOneUnit(16382, start + 1);
  }
  // Subnormals.
  for (const std::uint64_t s : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{12345}, top - 1}) {
    expectWithinOneUnit(0, s);
  }
}

TEST(LogarithmTest, WithinOneUnitForRandomValues) {
  std::mt19937_64 random(20240611);
  std::uniform_int_distribution<int> anyExponent(1, 32766);
  std::uniform_int_distribution<int> nearOne(-40, 40);
  for (int i = 0; i < 3000; ++i) {
    const std::uint64_t s = random() | (std::uint64_t{1} << 63U);
    expectWithinOneUnit(anyExponent(random), s);
    // Just around 1, where the logarithm is near 0: 1 + t or (1 − t)/… with a small t.
    const std::uint64_t small = random() >> static_cast<unsigned>(std::uniform_int_distribution<int>(8, 63)(random));
    expectWithinOneUnit(16383, (std::uint64_t{1} << 63U) + small);
    expectWithinOneUnit(16382, ~small | (std::uint64_t{1} << 63U));
    expectWithinOneUnit(16383 + nearOne(random), s);
  }
}

}  // namespace
}  // namespace zelkamo
