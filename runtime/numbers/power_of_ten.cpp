#include "runtime/numbers/power_of_ten.hpp"

#include <stdexcept>

#include "runtime/numbers/exact_power_of_ten.hpp"

namespace zelkamo {

namespace {

/// Whether 10^exponent is one of the 38 table entries: one non-zero octal digit
/// of at most three, the top one at most 5.
bool isTableExponent(int exponent) {
  const int size = exponent < 0 ? -exponent : exponent;
  return (size >= 1 && size <= 7) || (size <= 56 && size % 8 == 0 && size != 0) ||
         (size <= 320 && size % 64 == 0 && size != 0);
}

}  // namespace

Extended powerOfTen(int exponent) {
  if (!isTableExponent(exponent)) {
    throw std::invalid_argument("powerOfTen: no table entry for this exponent");
  }
  return exactPowerOfTen(exponent);
}

Extended scaleByPowerOfTen(Extended v, int s) {
  if (s == 0) {
    return v;
  }
  const int magnitudeOfS = s < 0 ? -s : s;
  if (magnitudeOfS > 0577) {
    throw std::invalid_argument("scaleByPowerOfTen: |s| beyond the table");
  }
  int placeValue = 1;  // 8^i
  for (int i = 0; i < 3; ++i) {
    const int digit = (magnitudeOfS / placeValue) % 8;
    if (digit != 0) {
      const int power = digit * placeValue;
      v = v * powerOfTen(s > 0 ? power : -power);
    }
    placeValue *= 8;
  }
  return v;
}

}  // namespace zelkamo
