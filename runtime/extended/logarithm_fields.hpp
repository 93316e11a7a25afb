#pragma once
// The natural logarithm on the fields of the extended format, in integer
// arithmetic alone: both extended implementations take it from here, so it is
// the same on every machine.

#include <cstdint>

#include "runtime/extended/arithmetic_fault.hpp"
#include "runtime/extended/extended_encoding.hpp"

namespace zelkamo {

/// ln v for the positive value v with these fields, within one unit of the last
/// place of the extended result.
ExtendedFields logarithmFields(int biasedExponent, std::uint64_t significand);

/// ln v in either implementation E of the format; v ≤ 0 is a `DomainError` fault.
template <typename E>
E naturalLogarithmOf(E v) {
  if (!(v > E())) {
    throw ArithmeticFault(ArithmeticFaultKind::DomainError, FailingOperation::NaturalLogarithm);
  }
  const ExtendedFields result = logarithmFields(v.biasedExponent(), v.significand());
  return E::fromFields(result.negative, result.biasedExponent, result.significand);
}

}  // namespace zelkamo
