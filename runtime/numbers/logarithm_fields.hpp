#pragma once
// The natural logarithm on the fields of the extended format, in integer
// arithmetic alone: both extended implementations take it from here, so it is
// the same on every machine.

#include <cstdint>

namespace zelkamo {

/// The three fields of a finite extended value.
struct ExtendedFields {
  bool negative = false;
  int biasedExponent = 0;
  std::uint64_t significand = 0;

  friend constexpr bool operator==(const ExtendedFields&, const ExtendedFields&) = default;
};

/// ln v for the positive value v with these fields, within one unit of the last
/// place of the extended result.
ExtendedFields logarithmFields(int biasedExponent, std::uint64_t significand);

}  // namespace zelkamo
