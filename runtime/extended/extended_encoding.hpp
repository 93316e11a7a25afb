#pragma once
// The encoding of the 80-bit extended format that both implementations share:
// a sign, a 15-bit biased exponent and a 64-bit significand with an explicit
// leading bit.

#include <bit>
#include <cstdint>

namespace zelkamo {

/// The exponent bias of the format.
inline constexpr int extendedBias = 16383;
/// The largest biased exponent of a finite value.
inline constexpr int largestExtendedExponent = 32766;

/// The three fields of a finite extended value.
struct ExtendedFields {
  bool negative = false;
  int biasedExponent = 0;
  std::uint64_t significand = 0;

  friend constexpr bool operator==(const ExtendedFields&, const ExtendedFields&) = default;
};

/// Whether the fields encode a finite value: biased exponent 1 to 32766 with
/// the significand's leading bit set, or 0 (zero and subnormals) with it clear.
constexpr bool isFiniteEncoding(int biasedExponent, std::uint64_t significand) noexcept {
  const bool leadingBit = (significand >> 63U) != 0;
  return biasedExponent >= 0 && biasedExponent <= largestExtendedExponent && leadingBit == (biasedExponent != 0);
}

/// The fields of a finite double's value in the extended format, exact and
/// without the extended unit: the exponent rebiased and the leading bit made
/// explicit, a subnormal double normalised. An infinity or a NaN has no such
/// fields; refusing one is the caller's part.
constexpr ExtendedFields extendedFieldsOfDouble(double value) noexcept {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63U) != 0;
  const auto exponent = static_cast<int>((bits >> 52U) & 0x7FFU);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52U) - 1);
  if (exponent != 0) return {negative, exponent - 1023 + extendedBias, ((std::uint64_t{1} << 52U) | fraction) << 11U};
  if (fraction == 0) return {negative, 0, 0};
  // A subnormal double: the fraction alone, 2^-1074 per unit.
  const int shift = std::countl_zero(fraction);
  return {negative, extendedBias - 1074 + 63 - shift, fraction << static_cast<unsigned>(shift)};
}

}  // namespace zelkamo
