#pragma once
// The 80-bit extended format in standard C++ on integers: a sign, a 15-bit
// biased exponent and a 64-bit significand with an explicit leading bit, kept
// as separate fields, so nothing depends on the machine's floating-point unit
// or byte order. Each operation rounds once, to nearest with ties to even, gives
// subnormal results below the normal range, and raises the fault that the x87
// unit's flags show for the same operands.

#include <bit>
#include <compare>
#include <cstdint>
#include <stdexcept>

#include "runtime/numbers/extended_encoding.hpp"

namespace zelkamo {

/// A finite value in the 80-bit extended format, computed in software.
class PortableExtended {
 public:
  /// The exponent bias of the format.
  static constexpr int bias = extendedBias;
  /// The largest biased exponent of a finite value.
  static constexpr int largestBiasedExponent = largestExtendedExponent;

  /// Zero.
  constexpr PortableExtended() noexcept = default;

  /// The value with these fields: biased exponent 1 to 32766 with the
  /// significand's leading bit set, or 0 (zero and subnormals) with it clear.
  /// Any other combination is a programming error (std::invalid_argument).
  static constexpr PortableExtended fromFields(bool negative, int biasedExponent, std::uint64_t significand) {
    if (!isFiniteEncoding(biasedExponent, significand)) {
      throw std::invalid_argument("PortableExtended::fromFields: not a finite extended value");
    }
    return PortableExtended(negative, biasedExponent, significand);
  }

  /// A finite double as an extended value: exact. An infinity or NaN is an
  /// `invalidOperation` fault.
  static constexpr PortableExtended fromDouble(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const bool negative = (bits >> 63U) != 0;
    const auto exponent = static_cast<int>((bits >> 52U) & 0x7FFU);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52U) - 1);
    if (exponent == 0x7FF) {
      throwNonFiniteDouble();
    }
    if (exponent == 0) {
      // Zero or a subnormal double: the fraction alone, 2^-1074 per unit.
      return fraction == 0 ? PortableExtended(negative, 0, 0) : normalised(negative, bias - 1074 + 63, fraction);
    }
    return PortableExtended(negative, exponent - 1023 + bias, ((std::uint64_t{1} << 52U) | fraction) << 11U);
  }

  /// An integer as an extended value: exact, the significand has 64 bits.
  static constexpr PortableExtended fromInteger(std::int64_t v) noexcept {
    const bool negative = v < 0;
    const std::uint64_t size = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(v)
                                        : static_cast<std::uint64_t>(v);
    return size == 0 ? PortableExtended() : normalised(negative, bias + 63, size);
  }

  /// Rounded to a double once, to nearest with ties to even; beyond the double
  /// range it is an `overflow` fault, below its normal range it becomes subnormal or 0.
  double toDouble() const;

  /// Whether the sign bit is set (also for −0).
  constexpr bool isNegative() const noexcept { return negative_; }
  /// The biased exponent field (bias 16383); 0 for zero and subnormals.
  constexpr int biasedExponent() const noexcept { return exponent_; }
  /// The 64-bit significand with its explicit leading bit.
  constexpr std::uint64_t significand() const noexcept { return significand_; }

  /// Sums, differences, products and quotients, each rounded once to the extended format.
  friend PortableExtended operator+(PortableExtended a, PortableExtended b);
  friend PortableExtended operator-(PortableExtended a, PortableExtended b);
  friend PortableExtended operator*(PortableExtended a, PortableExtended b);
  friend PortableExtended operator/(PortableExtended a, PortableExtended b);
  /// The negated value (exact; zero changes its sign too).
  constexpr PortableExtended operator-() const noexcept {
    return PortableExtended(!negative_, exponent_, significand_);
  }

  /// Numeric equality: +0 and −0 are equal.
  friend constexpr bool operator==(PortableExtended a, PortableExtended b) noexcept {
    return (a.isZero() && b.isZero()) ||
           (a.negative_ == b.negative_ && a.exponent_ == b.exponent_ && a.significand_ == b.significand_);
  }
  /// Numeric order: +0 and −0 are equivalent.
  friend constexpr std::partial_ordering operator<=>(PortableExtended a, PortableExtended b) noexcept {
    const int signOfA = a.isZero() ? 0 : (a.negative_ ? -1 : 1);
    const int signOfB = b.isZero() ? 0 : (b.negative_ ? -1 : 1);
    if (signOfA != signOfB || signOfA == 0) {
      return signOfA <=> signOfB;
    }
    const std::partial_ordering sizes = a.exponent_ != b.exponent_ ? a.exponent_ <=> b.exponent_
                                                                   : a.significand_ <=> b.significand_;
    return a.negative_ ? 0 <=> sizes : sizes;
  }

 private:
  constexpr PortableExtended(bool negative, int exponent, std::uint64_t significand) noexcept
      : significand_(significand), exponent_(static_cast<std::uint16_t>(exponent)), negative_(negative) {}

  /// size·2^(exponent − bias − 63) for a size that fits the normal range once its leading bit is at the top.
  static constexpr PortableExtended normalised(bool negative, int exponent, std::uint64_t size) noexcept {
    const int shift = std::countl_zero(size);
    return PortableExtended(negative, exponent - shift, size << static_cast<unsigned>(shift));
  }

  [[noreturn]] static void throwNonFiniteDouble();

  constexpr bool isZero() const noexcept { return significand_ == 0; }

  std::uint64_t significand_ = 0;
  std::uint16_t exponent_ = 0;
  bool negative_ = false;
};

/// The magnitude (exact).
constexpr PortableExtended magnitude(PortableExtended v) noexcept { return v < PortableExtended() ? -v : v; }

/// The natural logarithm of v > 0, within one unit of the last place; v ≤ 0 is
/// a `domainError` fault.
PortableExtended naturalLogarithm(PortableExtended v);

/// Rounding towards minus infinity to an integer value, exact.
PortableExtended floorOf(PortableExtended v);

/// Rounded to the nearest integer, ties to even; outside −32768..32767 an `invalidOperation` fault.
std::int16_t roundToInteger16(PortableExtended v);
/// Rounded to the nearest integer, ties to even; outside the 32-bit range an `invalidOperation` fault.
std::int32_t roundToInteger32(PortableExtended v);

}  // namespace zelkamo
