#pragma once
// The significant-digit formatter.

#include <cstddef>
#include <cstdint>

#include "runtime/number_texts/bounded_text.hpp"

namespace zelkamo {

/// The longest text of formatSignificant: "-0.", 323 zeros and 9 digits.
inline constexpr std::size_t longestSignificantText = 336;

/// A text of formatSignificant, held in place.
using SignificantText = BoundedText<longestSignificantText>;

/// The value rounded to `digits` significant digits (1 to 9), in positional
/// form without exponent or blanks: "-" for a negative value, "." as the
/// point, no trailing zeros after the point and no point without a fraction
/// digit; zero (either sign) gives "0".
SignificantText formatSignificant(double value, std::int16_t digits);

}  // namespace zelkamo
