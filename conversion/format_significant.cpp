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

}  // namespace

SignificantText formatSignificant(double value, std::int16_t digits) {
  SignificantText text;
  // 1. Zero.
  if (value == 0.0) {
    text.push_back('0');
    return text;
  }

  // 2. Decimal exponent: r = floor(ln |value| ÷ ln 10) + 1, in extended precision.
  int r = decimalExponent(value);

  // 3. Scaling and rounding, ties to even. The scale factor is the exact power
  // of ten rounded once, so that a scaled value at a half-integer is an exact tie.
  const Extended scale = exactPowerOfTen(digits - r);
  std::int32_t m = roundToInteger32(Extended::fromDouble(value) * scale);

  // 4. Correction: a carry into a new leading digit, or an exponent one too small.
  const std::int32_t limit = integerPowerOfTen(digits);
  if (m >= limit || m <= -limit) {
    ++r;
    m /= 10;
  }

  // 5. Sign and digit text.
  if (m < 0) text.push_back('-');
  const std::uint64_t size = m < 0 ? 0U - static_cast<std::uint64_t>(static_cast<std::int64_t>(m))
                                   : static_cast<std::uint64_t>(m);
  std::array<char, 10> digitChars{};
  const int n = decimalDigitCount(size);
  writeDigitsBefore(digitChars.data() + n, size, n);
  const std::string_view d(digitChars.data(), static_cast<std::size_t>(n));

  // 6. Layout by r.
  if (r >= digits) {
    text.append(d);
    text.append(static_cast<std::size_t>(r - digits), '0');
    return text;  // 7. The layout without a point is never trimmed.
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

  // 7. Trimming, only for the layouts with a point.
  while (text.back() == '0') {
    text.pop_back();
  }
  if (text.back() == '.') {
    text.pop_back();
  }

  // 8. The sign stands in front already.
  return text;
}

}  // namespace zelkamo
