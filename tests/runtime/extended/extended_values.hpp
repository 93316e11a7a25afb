#pragma once
// Extended values for the tests, written as m·2^power or as raw fields, and
// their printing in failure messages; the implementations that this build has.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ios>
#include <ostream>

#include "runtime/extended/portable_extended.hpp"
#if ZELKAMO_TEST_HAS_X87
#include "runtime/extended/x87_extended.hpp"
#endif

namespace zelkamo {

namespace testing {

/// The extended implementations that this build can compare.
#if ZELKAMO_TEST_HAS_X87
using ExtendedImplementations = ::testing::Types<X87Extended, PortableExtended>;
#else
using ExtendedImplementations = ::testing::Types<PortableExtended>;
#endif

/// Names the implementations in the typed tests' names.
struct ExtendedImplementationName {
  template <typename E>
  static std::string GetName(int) {
    return std::is_same_v<E, PortableExtended> ? "Portable" : "X87";
  }
};

/// ±m·2^power for m > 0 in the normal range (exact).
template <typename E>
E scaled(std::uint64_t m, int power, bool negative = false) {
  const int shift = std::countl_zero(m);
  return E::fromFields(negative, E::bias + 63 + power - shift, m << static_cast<unsigned>(shift));
}

/// 2^power in the normal range.
template <typename E>
E twoTo(int power) {
  return scaled<E>(1, power);
}

}  // namespace testing

namespace testing {
/// "-0x8000000000000000e16383": sign, significand and biased exponent.
template <typename E>
void printFields(E v, std::ostream* out) {
  *out << (v.isNegative() ? "-" : "+") << "0x" << std::hex << v.significand() << std::dec << "e" << v.biasedExponent();
}
}  // namespace testing

inline void PrintTo(PortableExtended v, std::ostream* out) { testing::printFields(v, out); }
#if ZELKAMO_TEST_HAS_X87
inline void PrintTo(X87Extended v, std::ostream* out) { testing::printFields(v, out); }
#endif

}  // namespace zelkamo
