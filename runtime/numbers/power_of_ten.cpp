#include "runtime/numbers/power_of_ten.hpp"

#include <stdexcept>

namespace zelkamo {

Extended powerOfTen(int exponent) {
  for (const PowerOfTen& entry : powerOfTenTable) {
    if (entry.exponent == exponent) {
      return entry.value;
    }
  }
  throw std::invalid_argument("powerOfTen: no table entry for this exponent");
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
