#pragma once
// Exact powers of ten rounded once to the extended format, for every exponent
// the number layer and the formatter can ask for.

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

/// 10^exponent rounded once to the extended format (see exactPowerOfTenFields).
Extended exactPowerOfTen(int exponent);

}  // namespace zelkamo
