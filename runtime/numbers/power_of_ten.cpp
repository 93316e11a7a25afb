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
  const int magnitudeOfS = s < 0 ? -s : s;
  if (magnitudeOfS > 0577) {
    throw std::invalid_argument("scaleByPowerOfTen: |s| beyond the table");
  }
  // Each octal digit ci names the entry 10^(±ci·8^i) directly; the exact
  // table holds every one of them.
  const int sign = s < 0 ? -1 : 1;
  for (int shift = 0; shift < 9; shift += 3) {
    const int digit = (magnitudeOfS >> shift) & 7;
    if (digit != 0) {
      v = v * exactPowerOfTen(sign * (digit << shift));
    }
  }
  return v;
}

}  // namespace zelkamo
