#include "runtime/number_texts/decimal_digits.hpp"

#include <stdexcept>

#include "runtime/number_texts/decimal_writing.hpp"
#include "runtime/number_texts/power_of_ten.hpp"

namespace zelkamo {

namespace {

__extension__ typedef unsigned __int128 Fixed;  // NOLINT(modernize-use-using): __extension__ needs typedef

/// The fixed-point fraction in which the digits are taken: 2^-fractionBits units.
constexpr int fractionBits = 72;
constexpr int placeCount = 16;
constexpr std::uint64_t tenToThePlaces = 10'000'000'000'000'000;

struct ZeroStep {
  int zeros;
  std::uint64_t power;  ///< 10^zeros
};
constexpr ZeroStep trailingZeroSteps[] = {{8, 100'000'000}, {4, 10'000}, {2, 100}, {1, 10}};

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

int decimalExponentEstimate(double x) {
  // The fields of |x| as an extended value, read from the double's own bits.
  const ExtendedFields fields = extendedFieldsOfDouble(x);
  const long long e = fields.biasedExponent;
  const long long t = static_cast<long long>(fields.significand >> 56U);
  const long long sum = 19728 * e + 77 * floorDivide(e, 256) + 154 * t - 323162868;
  return static_cast<int>(floorDivide(sum, 65536));
}

namespace {

/// digitsOfScaledValue, inline in decimalDigits so that the scaled value
/// reaches it in a register rather than through memory.
[[gnu::always_inline]] inline DecimalDigits scaledValueDigits(Extended y, int k) {
  if (y >= scaledFractionLimit) {
    y = y * exactPowerOfTen(-1);  // the table entry 10^-1
    ++k;
  }
  // The sum y + 922·2^-64 needs more than 64 bits: it is formed exactly in a
  // 72-bit binary fraction; it stays below 1. Its first 16 decimal places are
  // the whole number below sum·10^16, which stays below 2^126.
  const Fixed fraction = fixedFractionOf(y) + (static_cast<Fixed>(922) << (fractionBits - 64));
  std::uint64_t places = static_cast<std::uint64_t>((fraction * tenToThePlaces) >> fractionBits);
  // Trailing zeros go, eight, four, two and one at a time: up to 15 of them,
  // since the sum's first place is never 0.
  int count = placeCount;
  for (const auto& [zeros, power] : trailingZeroSteps) {
    if (places % power == 0) {
      places /= power;
      count -= zeros;
    }
  }
  DecimalDigits result{{}, k};
  appendDigits(result.digits, places, count);
  return result;
}

}  // namespace

DecimalDigits digitsOfScaledValue(Extended y, int k) { return scaledValueDigits(y, k); }

DecimalDigits decimalDigits(double x) {
  if (x == 0.0) {
    return DecimalDigits{DigitText("0"), 0};
  }
  const Extended a = magnitude(Extended::fromDouble(x));
  const int k = decimalExponentEstimate(x);
  return scaledValueDigits(scaleByPowerOfTen(a, -k), k);
}

}  // namespace zelkamo
