#include "runtime/numbers/decimal_digits.hpp"

#include <stdexcept>

#include "runtime/numbers/power_of_ten.hpp"

namespace zelkamo {

namespace {

__extension__ typedef unsigned __int128 Fixed;  // NOLINT(modernize-use-using): __extension__ needs typedef

/// The fixed-point fraction in which the digits are taken: 2^-fractionBits units.
constexpr int fractionBits = 72;
constexpr Fixed fixedOne = static_cast<Fixed>(1) << fractionBits;

/// The floor of a quotient by a positive divisor, towards minus infinity.
long long floorDivide(long long dividend, long long divisor) {
  const long long quotient = dividend / divisor;
  return (dividend % divisor != 0 && dividend < 0) ? quotient - 1 : quotient;
}

/// y (0 ≤ y < 1, lowest significand bit at or above 2^-72) as an exact 72-bit fraction.
Fixed fixedFractionOf(Extended y) {
  if (y == Extended()) {
    return 0;
  }
  // y = significand · 2^(biasedExponent − 16383 − 63)
  const int shift = fractionBits + (y.biasedExponent() - 16383 - 63);
  if (shift < 0) {
    // Below 2^-8 the value has bits beyond the fixed point; it does not occur
    // (y ≥ 0.1 less a few units of its last place here).
    throw std::invalid_argument("digitsOfScaledValue: value too small for the fixed-point fraction");
  }
  return static_cast<Fixed>(y.significand()) << shift;
}

}  // namespace

int decimalExponentEstimate(Extended magnitude) {
  const long long e = magnitude.biasedExponent();
  const long long t = static_cast<long long>(magnitude.significand() >> 56U);
  const long long sum = 19728 * e + 77 * floorDivide(e, 256) + 154 * t - 323162868;
  return static_cast<int>(floorDivide(sum, 65536));
}

DecimalDigits digitsOfScaledValue(Extended y, int k) {
  if (y >= scaledFractionLimit) {
    y = y * powerOfTen(-1);
    ++k;
  }
  // The sum y + 922·2^-64 needs more than 64 bits: it is formed exactly in a
  // 72-bit binary fraction; it stays below 1.
  Fixed fraction = fixedFractionOf(y) + (static_cast<Fixed>(922) << (fractionBits - 64));
  std::string digits;
  for (int place = 0; place < 16; ++place) {
    fraction *= 10;
    digits.push_back(static_cast<char>('0' + static_cast<int>(fraction >> fractionBits)));
    fraction &= fixedOne - 1;
  }
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
  }
  return DecimalDigits{digits, k};
}

DecimalDigits decimalDigits(double x) {
  if (x == 0.0) {
    return DecimalDigits{"0", 0};
  }
  const Extended a = magnitude(Extended::fromDouble(x));
  const int k = decimalExponentEstimate(a);
  return digitsOfScaledValue(scaleByPowerOfTen(a, -k), k);
}

}  // namespace zelkamo
