#include "conversion/format_significant.hpp"

#include <array>
#include <cstddef>
#include <string_view>

#include "conversion/decimal_exponent.hpp"
#include "runtime/extended/extended.hpp"
#include "runtime/number_texts/decimal_writing.hpp"
#include "runtime/number_texts/power_of_ten.hpp"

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

/// value·10^scale rounded once to the extended format. A negative scale
/// divides by the positive power, which is exact up to 10^27, rather than
/// multiplying by the rounded 10^scale: a value whose scaled form is a
/// half-integer then stays an exact tie and goes to the even neighbour.
Extended scaledByPowerOfTen(double value, int scale) {
  const Extended v = Extended::fromDouble(value);
  return scale >= 0 ? v * exactPowerOfTen(scale) : v / exactPowerOfTen(-scale);
}

}  // namespace

SignificantText formatSignificant(double value, std::int16_t digits) {
  SignificantText text;
  if (value == 0.0) {
    text.push_back('0');
    return text;
  }

  // The value has r digits before the point (r ≤ 0: −r zeros after it).
  int r = decimalExponent(value);

  // m: the value scaled to `digits` digits before the point, rounded with ties
  // to even.
  std::int32_t m = roundToInteger32(scaledByPowerOfTen(value, digits - r));

  // Rounding up can carry into one more digit (9.99… to 10.0…), and r can be
  // one too small; either way m has digits + 1 digits: drop the last one.
  const std::int32_t limit = integerPowerOfTen(digits);
  if (m >= limit || m <= -limit) {
    ++r;
    m /= 10;
  }

  // The sign, then the digits of |m|.
  if (m < 0) text.push_back('-');
  const std::uint64_t size = m < 0 ? 0U - static_cast<std::uint64_t>(static_cast<std::int64_t>(m))
                                   : static_cast<std::uint64_t>(m);
  std::array<char, 10> digitChars{};
  const int n = decimalDigitCount(size);
  writeDigitsBefore(digitChars.data() + n, size, n);
  const std::string_view d(digitChars.data(), static_cast<std::size_t>(n));

  // The point after r digits; r ≥ digits: zeros up to it and no point.
  if (r >= digits) {
    text.append(d);
    text.append(static_cast<std::size_t>(r - digits), '0');
    return text;  // without a point the zeros are the value's: never trimmed
  }
  if (r > 0) {
    const auto split = static_cast<std::size_t>(r);
    text.append(d.substr(0, split));
    text.push_back('.');
    text.append(d.substr(split));
  } else {
    text.append("0.");
    text.append(static_cast<std::size_t>(-r), '0');
    text.append(d);
  }

  // Trailing zeros after the point, and a point with nothing after it, go.
  while (text.back() == '0') {
    text.pop_back();
  }
  if (text.back() == '.') {
    text.pop_back();
  }
  return text;
}

}  // namespace zelkamo
