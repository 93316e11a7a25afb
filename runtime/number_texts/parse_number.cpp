/*
 * Turns scanned digits into a double: the significand is filled up to 18 digits, scaled by a power
 * of ten in extended arithmetic, checked for overflow, then narrowed and given its sign.
 */
#include "runtime/number_texts/parse_number.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "runtime/extended/arithmetic_fault.hpp"
#include "runtime/number_texts/power_of_ten.hpp"

namespace zelkamo {

namespace {

constexpr int significantDigitCount = 18;

/// 10^0 to 10^17: the zeros that make fewer digits up to 18.
constexpr std::array<std::int64_t, significantDigitCount> integerPowersOfTen = [] {
  std::array<std::int64_t, significantDigitCount> powers{};
  std::int64_t power = 1;
  for (std::int64_t& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();
// With an 18-digit significand, scale -346 stays below 10^-328 and 314 reaches at least 10^331,
// both outside a double's range.
constexpr int smallestScale = -346;
constexpr int largestScale = 314;

}  // namespace

double valueOfScannedNumber(const ScannedNumber& number) {
  // A zero would otherwise index entry 18, one past the table's end.
  if (number.significantDigits == 0) return 0.0;
  // N: the first 18 significant digits, zeros appended to fewer; q: the power of ten of its last digit.
  const int kept = std::min(number.significantDigits, significantDigitCount);
  const std::int64_t significand =
      number.significand * integerPowersOfTen[static_cast<std::size_t>(significantDigitCount - kept)];
  // "0.05" has one digit before the point and two leading zeros: 5·10^17 at scale 1 - 2 + 0 - 18 =
  // -19.
  const int scale = std::clamp(number.digitsBeforePoint - number.leadingZeros + number.exponent - significantDigitCount,
                               smallestScale, largestScale);
  const Extended value = scaleByPowerOfTen(Extended::fromInteger(significand), scale);
  if (magnitude(value) >= parseOverflowLimit) {
    throw ArithmeticFault(ArithmeticFaultKind::Overflow, FailingOperation::ParseNumber);
  }
  const double result = value.toDouble();
  // A negative text whose result is zero gives +0.
  return (number.negative && result != 0.0) ? -result : result;
}

double parseNumber(std::string_view text) { return valueOfScannedNumber(scanNumber(text)); }

std::int16_t parseRoundedInteger16(std::string_view text) {
  return roundToInteger16(Extended::fromDouble(parseNumber(text)));
}

}  // namespace zelkamo
