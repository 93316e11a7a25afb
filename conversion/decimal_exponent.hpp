#pragma once
// The formatter's decimal exponent r = floor(ln |v| ÷ ln 10) + 1, formed in
// extended precision. Away from the powers of ten the logarithms cannot land
// on the other side of a whole number, so r follows from the double's binary
// exponent and a table of the powers of ten; only within a safety margin
// around a power of ten (and for subnormal values) are the logarithms formed.

#include <cstdint>

namespace zelkamo {

/// How near to a power of ten, in units of the double's last place, the
/// logarithms decide: their error is below 10^-16 in the quotient, while this
/// margin keeps the quotient more than 10^-14 away from a whole number.
inline constexpr std::uint64_t decimalExponentMargin = 1024;

/// floor(ln |value| ÷ ln 10) + 1 for a finite non-zero double, from the logarithms.
int decimalExponentByLogarithm(double value);

/// The same value as decimalExponentByLogarithm, from the table where it can.
int decimalExponent(double value);

}  // namespace zelkamo
