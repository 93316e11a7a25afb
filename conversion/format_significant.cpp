#include "conversion/format_significant.hpp"

#include <cstddef>

#include "runtime/numbers/exact_power_of_ten.hpp"
#include "runtime/numbers/extended.hpp"
#include "runtime/numbers/number_text.hpp"

namespace zelkamo {

namespace {

/// 10^digits as an integer (digits 1 to 9).
std::int32_t integerPowerOfTen(int digits) {
  std::int32_t result = 1;
  for (int i = 0; i < digits; ++i) {
    result *= 10;
  }
  return result;
}

std::string zeros(int count) { return std::string(static_cast<std::size_t>(count), '0'); }

}  // namespace

std::string formatSignificant(double value, std::int16_t digits) {
  // 1. Zero.
  if (value == 0.0) {
    return "0";
  }

  // 2. Decimal exponent: r = floor(ln |value| ÷ ln 10) + 1, in extended precision.
  const Extended x = Extended::fromDouble(value);
  // ln 10 is the same every time: formed once, by the same operation.
  static const Extended lnTen = naturalLogarithm(Extended::fromInteger(10));
  const Extended quotient = naturalLogarithm(magnitude(x)) / lnTen;
  int r = roundToInteger16(floorOf(quotient) + Extended::fromInteger(1));

  // 3. Scaling and rounding, ties to even. The scale factor is the exact power
  // of ten rounded once, so that a scaled value at a half-integer is an exact tie.
  const Extended scale = exactPowerOfTen(digits - r);
  std::int32_t m = roundToInteger32(x * scale);

  // 4. Correction: a carry into a new leading digit, or an exponent one too small.
  const std::int32_t limit = integerPowerOfTen(digits);
  if (m >= limit || m <= -limit) {
    ++r;
    m /= 10;
  }

  // 5. Sign and digit text.
  const std::string sign = m < 0 ? "-" : "";
  const std::string d = integerText(m).substr(1);

  // 6. Layout by r.
  std::string text;
  if (r >= digits) {
    text = d + zeros(r - digits);
  } else if (r > 0) {
    const auto split = static_cast<std::size_t>(r);
    text = d.substr(0, split) + "." + d.substr(split);
  } else {
    text = "0." + zeros(-r) + d;
  }

  // 7. Trimming, only for the layouts with a point.
  if (digits > r) {
    while (text.back() == '0') {
      text.pop_back();
    }
    if (text.back() == '.') {
      text.pop_back();
    }
  }

  // 8.
  return sign + text;
}

}  // namespace zelkamo
