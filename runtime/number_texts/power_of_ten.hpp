#pragma once
// Powers of ten rounded once to the extended format, for every exponent the
// number texts and the formatter can ask for, and the scaling by them that
// both decimal conversions use.

#include <array>
#include <cstddef>

#include "runtime/extended/extended.hpp"
#include "runtime/extended/extended_encoding.hpp"

namespace zelkamo {

/// The smallest and largest exponent of the table.
inline constexpr int lowestPowerOfTen = -350;
inline constexpr int highestPowerOfTen = 350;

/// The fields of 10^exponent rounded to nearest (ties to even) to the extended
/// format, for lowestPowerOfTen ≤ exponent ≤ highestPowerOfTen; outside that
/// range a programming error (std::invalid_argument).
ExtendedFields exactPowerOfTenFields(int exponent);

/// Whether the table holds 10^exponent.
constexpr bool isInPowerOfTenTable(int exponent) noexcept {
  return exponent >= lowestPowerOfTen && exponent <= highestPowerOfTen;
}

/// The values of exactPowerOfTenFields from 10^lowestPowerOfTen up.
extern const std::array<Extended, highestPowerOfTen - lowestPowerOfTen + 1> exactPowerOfTenValues;

/// An exponent outside the table: a programming error (std::invalid_argument).
[[noreturn]] void throwExponentBeyondTable();

/// 10^exponent rounded once to the extended format (see exactPowerOfTenFields).
inline Extended exactPowerOfTen(int exponent) {
  if (!isInPowerOfTenTable(exponent)) [[unlikely]] {
    throwExponentBeyondTable();
  }
  return exactPowerOfTenValues[static_cast<std::size_t>(exponent - lowestPowerOfTen)];
}

/// An |s| beyond 383 for scaleByPowerOfTen: a programming error (std::invalid_argument).
[[noreturn]] void throwScaleBeyondTable();

/// v · 10^s: for the octal digits c0, c1, c2 of |s| (lowest first), each non-zero
/// digit multiplies by 10^(±ci·8^i), rounding each product to the extended
/// format. s = 0 returns v. Callers keep |s| ≤ 346; beyond 383 (octal 577) it
/// is a programming error (std::invalid_argument). Inline, so that the value
/// stays in the extended unit's registers between the caller's operations.
inline Extended scaleByPowerOfTen(Extended v, int s) {
  const int magnitudeOfS = s < 0 ? -s : s;
  if (magnitudeOfS > 0577) [[unlikely]] {
    throwScaleBeyondTable();
  }
  // Each octal digit ci names the power 10^(±ci·8^i), which the table holds.
  const int sign = s < 0 ? -1 : 1;
  for (int shift = 0; shift < 9; shift += 3) {
    const int digit = (magnitudeOfS >> shift) & 7;
    if (digit != 0) {
      v = v * exactPowerOfTenValues[static_cast<std::size_t>(sign * (digit << shift) - lowestPowerOfTen)];
    }
  }
  return v;
}

}  // namespace zelkamo
