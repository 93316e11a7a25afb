#pragma once
// The decimal digits of a double (`decimalDigits`): 16 digits, scaled
// by the power-of-ten table and rounded with an increment slightly below one
// half of the 16th place. Deliberately not a correctly rounded conversion.

#include "runtime/extended/extended.hpp"
#include "runtime/number_texts/bounded_text.hpp"

namespace zelkamo {

/// The digits of a DecimalDigits.
using DigitText = BoundedText<16>;

/// 0.d1d2…dn × 10^exponent: 1 to 16 digits, no trailing "0", the first digit
/// never "0" except for the value zero, whose digits are "0" (exponent 0).
struct DecimalDigits {
  DigitText digits;
  int exponent;

  friend bool operator==(const DecimalDigits& a, const DecimalDigits& b) {
    return a.digits == b.digits.view() && a.exponent == b.exponent;
  }
};

/// The increment 922·2^-64, just under half a unit of the 16th decimal place.
inline constexpr Extended roundingIncrement = scaledInteger(922, -64);

/// 1 − 922·2^-64: significand FFFFFFFFFFFFFC66, exponent −1.
inline constexpr Extended scaledFractionLimit = scaledInteger(0xFFFFFFFFFFFFFC66U, -64);

/// Steps 1 and 2: the first estimate k of the decimal exponent of a finite
/// non-zero double, from the biased exponent and the top eight significand
/// bits of its magnitude as an extended value.
int decimalExponentEstimate(double x);

/// Steps 4 to 7 for a scaled value y = a·10^-k: y ≥ 1 − 922·2^-64 is scaled
/// once more by the table entry 10^-1 (k + 1); then 922·2^-64 is added exactly
/// and the first 16 decimal places of the sum are the digits, trailing "0"s
/// removed. The 16 places are taken at once, as floor(sum·10^16).
DecimalDigits digitsOfScaledValue(Extended y, int k);

/// The digits and decimal exponent of x (steps 1 to 7); zero gives "0", 0.
DecimalDigits decimalDigits(double x);

}  // namespace zelkamo
