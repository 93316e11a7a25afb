#pragma once
// `Extended`, the 80-bit extended format in which the program does all its
// arithmetic: 64-bit significand, rounding to nearest with ties to even, and
// a fault (ArithmeticFault) at the operation that overflows, divides by zero or
// is invalid. On x86 the x87 unit computes it; everywhere else, and on x86 when
// ZELKAMO_PORTABLE_EXTENDED is defined, a software implementation on integers.
// Both give the same bits and faults for the same operands, so the rest of the
// program neither knows nor cares which one it has.

#include <bit>
#include <cstdint>

#if !defined(ZELKAMO_PORTABLE_EXTENDED) && (defined(__x86_64__) || defined(__i386__))
#include "runtime/numbers/x87_extended.hpp"

namespace zelkamo {
/// The extended format of this build.
using Extended = X87Extended;
}  // namespace zelkamo
#else
#include "runtime/numbers/portable_extended.hpp"

namespace zelkamo {
/// The extended format of this build.
using Extended = PortableExtended;
}  // namespace zelkamo
#endif

namespace zelkamo {

/// m·2^power for m > 0, exact for a result in the normal range: a constant
/// written as an integer and a power of two.
constexpr Extended scaledInteger(std::uint64_t m, int power) {
  const int shift = std::countl_zero(m);
  return Extended::fromFields(false, Extended::bias + 63 + power - shift, m << static_cast<unsigned>(shift));
}

/// Sets the floating-point unit's settings for the run where the build uses it
/// (x87: 64-bit precision, nearest, exceptions masked); called at start-up.
void establishFloatingPointSettings() noexcept;

}  // namespace zelkamo
