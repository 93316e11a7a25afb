/*
 * Builds the extended values of the powers of ten at compile time, so that the header's inline
 * lookups and scaling only index an array.
 */
#include "runtime/number_texts/power_of_ten.hpp"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "runtime/number_texts/power_of_ten_fields.hpp"

namespace zelkamo {

namespace {

constexpr std::size_t tableSize = powerOfTenFieldsTable.size();

}  // namespace

// Constant-initialized, so static initializers elsewhere can already read it.
extern constexpr std::array<Extended, tableSize> exactPowerOfTenValues = [] {
  std::array<Extended, tableSize> table{};
  for (std::size_t i = 0; i < tableSize; ++i) {
    table[i] =
        Extended::fromFields(false, powerOfTenFieldsTable[i].biasedExponent, powerOfTenFieldsTable[i].significand);
  }
  return table;
}();

void throwExponentBeyondTable() { throw std::invalid_argument("exactPowerOfTen: exponent beyond the table"); }

ExtendedFields exactPowerOfTenFields(int exponent) {
  if (!isInPowerOfTenTable(exponent)) throwExponentBeyondTable();
  // Exponent −350 gives index 0, 350 gives 700.
  return powerOfTenFieldsTable[static_cast<std::size_t>(exponent - lowestPowerOfTen)];
}

// 383 splits into 320 + 56 + 7, all in the table; 384 would need 10^±384, beyond ±350.
void throwScaleBeyondTable() { throw std::invalid_argument("scaleByPowerOfTen: |s| beyond the table"); }

}  // namespace zelkamo
