#pragma once
// Exact powers of ten rounded once to the extended format, for every exponent
// the number layer and the formatter can ask for.

#include <array>
#include <cstddef>

#include "runtime/numbers/extended.hpp"
#include "runtime/numbers/extended_encoding.hpp"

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

}  // namespace zelkamo
