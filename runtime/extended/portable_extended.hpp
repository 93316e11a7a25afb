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

#include "runtime/extended/extended_encoding.hpp"

namespace zelkamo {

/// A finite value in the 80-bit extended format, computed in software.
class PortableExtended {
 public:
  // The members and the functions after the class are those of ExtendedFormat
  // (runtime/extended/extended.hpp), which states what each does.
  static constexpr int bias = extendedBias;
  static constexpr int largestBiasedExponent = largestExtendedExponent;

  constexpr PortableExtended() noexcept = default;

  static constexpr PortableExtended fromFields(bool negative, int biasedExponent, std::uint64_t significand) {
    if (!isFiniteEncoding(biasedExponent, significand)) {
      throw std::invalid_argument("PortableExtended::fromFields: not a finite extended value");
    }
    return PortableExtended(negative, biasedExponent, significand);
  }

  static constexpr PortableExtended fromDouble(double v) {
    if ((std::bit_cast<std::uint64_t>(v) & 0x7FF0000000000000U) == 0x7FF0000000000000U) {
      throwNonFiniteDouble();
    }
    const ExtendedFields fields = extendedFieldsOfDouble(v);
    return PortableExtended(fields.negative, fields.biasedExponent, fields.significand);
  }

  static constexpr PortableExtended fromInteger(std::int64_t v) noexcept {
    const bool negative = v < 0;
    const std::uint64_t size = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(v)
                                        : static_cast<std::uint64_t>(v);
    return size == 0 ? PortableExtended() : normalised(negative, bias + 63, size);
  }

  double toDouble() const;

  constexpr bool isNegative() const noexcept { return negative_; }
  constexpr int biasedExponent() const noexcept { return exponent_; }
  constexpr std::uint64_t significand() const noexcept { return significand_; }

  friend PortableExtended operator+(PortableExtended a, PortableExtended b);
  friend PortableExtended operator-(PortableExtended a, PortableExtended b);
  friend PortableExtended operator*(PortableExtended a, PortableExtended b);
  friend PortableExtended operator/(PortableExtended a, PortableExtended b);
  constexpr PortableExtended operator-() const noexcept {
    return PortableExtended(!negative_, exponent_, significand_);
  }

  friend constexpr bool operator==(PortableExtended a, PortableExtended b) noexcept {
    return (a.isZero() && b.isZero()) ||
           (a.negative_ == b.negative_ && a.exponent_ == b.exponent_ && a.significand_ == b.significand_);
  }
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

constexpr PortableExtended magnitude(PortableExtended v) noexcept { return v < PortableExtended() ? -v : v; }

PortableExtended naturalLogarithm(PortableExtended v);

PortableExtended floorOf(PortableExtended v);

std::int16_t roundToInteger16(PortableExtended v);
std::int32_t roundToInteger32(PortableExtended v);

}  // namespace zelkamo
