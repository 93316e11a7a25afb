#pragma once
// The significant-digit formatter.

#include <cstdint>
#include <string>

namespace zelkamo {

/// The value rounded to `digits` significant digits (1 to 9), in positional
/// form without exponent or blanks: "-" for a negative value, "." as the
/// point, no trailing zeros after the point and no point without a fraction
/// digit; zero (either sign) gives "0".
std::string formatSignificant(double value, std::int16_t digits);

}  // namespace zelkamo
