#include "conversion/format_significant.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

#include "conversion/decimal_exponent.hpp"
#include "runtime/extended/extended.hpp"
#include "runtime/number_texts/decimal_writing.hpp"
#include "runtime/number_texts/power_of_ten.hpp"

namespace zelkamo {

namespace {

/// ±significand · 10^exponent: the value rounded, before it is laid out.
struct RoundedDecimal {
  bool negative;
  std::uint32_t significand;
  int digitCount;  ///< of the significand
  int exponent;
};

/// 10^0 to 10^9.
constexpr std::array<std::int32_t, 10> integerPowersOfTen = {1,      10,      100,      1000,      10000,
                                                             100000, 1000000, 10000000, 100000000, 1000000000};

/// 10^count as an integer (count 0 to 9).
constexpr std::int32_t integerPowerOfTen(int count) noexcept {
  return integerPowersOfTen[static_cast<std::size_t>(count)];
}

/// value·10^scale rounded once to the extended format. A negative scale
/// divides by the positive power, which is exact up to 10^27, rather than
/// multiplying by the rounded 10^scale: a value whose scaled form is a
/// half-integer then stays an exact tie and goes to the even neighbour.
Extended scaledByPowerOfTen(double value, int scale) {
  const Extended v = Extended::fromDouble(value);
  return scale >= 0 ? v * exactPowerOfTen(scale) : v / exactPowerOfTen(-scale);
}

/// A non-zero value rounded to `digits` significant digits, ties to even,
/// without the zeros that would stand behind a point.
RoundedDecimal roundedToSignificantDigits(double value, int digits) {
  // The value has r digits before the point (r ≤ 0: −r zeros after it).
  int r = decimalExponent(value);
  // m: the value scaled to `digits` digits before the point, rounded with ties to even.
  std::int32_t m = roundToInteger32(scaledByPowerOfTen(value, digits - r));
  // Rounding up can carry into one more digit (9.99… to 10.0…), and r can be
  // one too small; either way m has digits + 1 digits: drop the last one.
  const std::int32_t limit = integerPowerOfTen(digits);
  if (m >= limit || m <= -limit) {
    ++r;
    m /= 10;
  }
  // Zeros behind the point go; those before it are the value's own.
  auto significand = static_cast<std::uint32_t>(m < 0 ? -m : m);
  int count = digits;
  int exponent = r - digits;
  for (; exponent < 0 && significand % 10 == 0; ++exponent, --count) significand /= 10;
  return {m < 0, significand, count, exponent};
}

/// The decimal in plain positional form: no exponent, and a point only before
/// a fraction digit.
SignificantText positionalText(const RoundedDecimal& rounded) {
  SignificantText text;
  if (rounded.negative) text.push_back('-');
  const int count = rounded.digitCount;
  const int beforePoint = count + rounded.exponent;
  if (rounded.exponent >= 0) {
    appendDigits(text, rounded.significand, count);
    text.append(static_cast<std::size_t>(rounded.exponent), '0');
  } else if (beforePoint > 0) {
    const std::uint32_t scale = static_cast<std::uint32_t>(integerPowerOfTen(-rounded.exponent));
    appendDigits(text, rounded.significand / scale, beforePoint);
    text.push_back('.');
    appendDigits(text, rounded.significand % scale, -rounded.exponent);
  } else {
    text.append("0.");
    text.append(static_cast<std::size_t>(-beforePoint), '0');
    appendDigits(text, rounded.significand, count);
  }
  return text;
}

}  // namespace

SignificantText formatSignificant(double value, std::int16_t digits) {
  if (value == 0.0) return SignificantText("0");
  return positionalText(roundedToSignificantDigits(value, digits));
}

}  // namespace zelkamo
