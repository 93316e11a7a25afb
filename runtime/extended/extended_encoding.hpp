#pragma once
// The encoding of the 80-bit extended format that both implementations share:
// a sign, a 15-bit biased exponent and a 64-bit significand with an explicit
// leading bit.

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

}  // namespace zelkamo
