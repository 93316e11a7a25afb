#include "conversion/decimal_exponent.hpp"

#include <array>
#include <bit>
#include <cstddef>

#include "runtime/extended/extended.hpp"
#include "runtime/number_texts/power_of_ten.hpp"
#include "runtime/number_texts/power_of_ten_fields.hpp"

namespace zelkamo {

namespace {

constexpr int doubleBias = 1023;
constexpr int doubleFractionBits = 52;
constexpr std::uint64_t magnitudeMask = ~(std::uint64_t{1} << 63U);
constexpr int binadeCount = 2047;  // biased exponents 1 to 2046 of the normal doubles

/// The bits of a positive double just at or below 10^exponent, compared as
/// integers in the order of the doubles (within one unit of its last place);
/// 0 below the normal range, and above every finite double beyond it.
constexpr std::uint64_t decadeBits(int exponent) {
  const ExtendedFields fields = powerOfTenFieldsTable[static_cast<std::size_t>(exponent - lowestPowerOfTen)];
  const int biased = fields.biasedExponent - Extended::bias + doubleBias;
  if (biased < 1) return 0;
  if (biased > 2046) return ~std::uint64_t{0};
  const std::uint64_t fraction = (fields.significand >> 11U) & ((std::uint64_t{1} << doubleFractionBits) - 1);
  return (static_cast<std::uint64_t>(biased) << doubleFractionBits) | fraction;
}

/// One binade [2^e, 2^(e+1)) of the normal doubles: the decade 10^k ≤ 2^e < 10^(k+1)
/// it starts in, as the exponent k + 1 and the bits of both powers.
struct Binade {
  int exponentAbove = 0;  ///< r of the binade's start: k + 1
  std::uint64_t lower = 0;
  std::uint64_t upper = 0;
};

constexpr std::array<Binade, binadeCount> binadeTable() {
  std::array<Binade, binadeCount> table{};
  int k = -308;  // 10^-308 lies below the smallest normal double
  for (int biased = 1; biased < binadeCount; ++biased) {
    const std::uint64_t start = static_cast<std::uint64_t>(biased) << doubleFractionBits;
    while (decadeBits(k + 1) <= start) ++k;
    table[static_cast<std::size_t>(biased)] = Binade{k + 1, decadeBits(k), decadeBits(k + 1)};
  }
  return table;
}

/// Built at compile time, so that no start of the program spends time on it.
constexpr std::array<Binade, binadeCount> binades = binadeTable();

/// Whether two doubles' bits lie within the margin of each other.
bool withinMargin(std::uint64_t bits, std::uint64_t power) {
  return (bits < power ? power - bits : bits - power) <= decimalExponentMargin;
}

}  // namespace

int decimalExponentByLogarithm(double value) {
  // ln 10 is the same every time: formed once, by the same operation.
  static const Extended lnTen = naturalLogarithm(Extended::fromInteger(10));
  const Extended quotient = naturalLogarithm(magnitude(Extended::fromDouble(value))) / lnTen;
  return roundToInteger16(floorOf(quotient) + Extended::fromInteger(1));
}

int decimalExponent(double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value) & magnitudeMask;
  const auto biased = static_cast<std::size_t>(bits >> doubleFractionBits);
  if (biased == 0) return decimalExponentByLogarithm(value);  // subnormal
  const Binade& binade = binades[biased];
  if (withinMargin(bits, binade.lower) || withinMargin(bits, binade.upper)) {
    return decimalExponentByLogarithm(value);
  }
  return binade.exponentAbove + (bits >= binade.upper ? 1 : 0);
}

}  // namespace zelkamo
