#pragma once
// `Extended`, the 80-bit extended format in which the program does all its
// arithmetic: 64-bit significand, rounding to nearest with ties to even, and
// a fault (ArithmeticFault) at the operation that overflows, divides by zero or
// is invalid. On x86 the x87 unit computes it; everywhere else, and on x86 when
// ZELKAMO_PORTABLE_EXTENDED is defined, a software implementation on integers.
// Both give the same bits and faults for the same operands, so the rest of the
// program neither knows nor cares which one it has.

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

#include "runtime/extended/extended_encoding.hpp"

namespace zelkamo {

/// What the program needs of an implementation of the extended format. Both
/// PortableExtended and X87Extended satisfy it (each checked where it is
/// defined), with the same bits and the same faults for the same operands.
// clang-format off
template <typename E>
concept ExtendedFormat = requires(E a, E b, bool negative, int exponent, std::uint64_t significand, double d,
                                  std::int64_t integer) {
  // The format's exponent bias and the largest biased exponent of a finite value.
  requires E::bias == extendedBias && E::largestBiasedExponent == largestExtendedExponent;
  // E() is zero. fromFields makes the value with these fields: biased exponent
  // 1 to 32766 with the significand's leading bit set, or 0 (zero and
  // subnormals) with it clear; any other combination is a programming error
  // (std::invalid_argument). It and fromInteger work at compile time.
  requires E::fromFields(false, extendedBias, std::uint64_t{1} << 63U) == E::fromInteger(1) &&
           E() == E::fromInteger(0);
  { E::fromFields(negative, exponent, significand) } -> std::same_as<E>;
  // A finite double, exact; an infinity or NaN is an `InvalidOperation` fault.
  { E::fromDouble(d) } -> std::same_as<E>;
  // An integer, exact: the significand has 64 bits.
  { E::fromInteger(integer) } noexcept -> std::same_as<E>;
  // Rounded to a double once, to nearest with ties to even; beyond the double
  // range an `Overflow` fault, below its normal range subnormal or 0.
  { a.toDouble() } -> std::same_as<double>;
  // The fields: the sign bit (also of −0), the biased exponent (0 for zero and
  // subnormals) and the 64-bit significand with its explicit leading bit.
  { a.isNegative() } noexcept -> std::same_as<bool>;
  { a.biasedExponent() } noexcept -> std::same_as<int>;
  { a.significand() } noexcept -> std::same_as<std::uint64_t>;
  // Sums, differences, products and quotients, each rounded once; a fault is
  // thrown as ArithmeticFault at the operation that causes it.
  { a + b } -> std::same_as<E>;
  { a - b } -> std::same_as<E>;
  { a * b } -> std::same_as<E>;
  { a / b } -> std::same_as<E>;
  // The negated value and the magnitude, exact (zero changes its sign too).
  { -a } noexcept -> std::same_as<E>;
  { magnitude(a) } noexcept -> std::same_as<E>;
  // Numeric equality and order: +0 and −0 are equal.
  { a == b } noexcept -> std::same_as<bool>;
  { a <=> b } noexcept -> std::same_as<std::partial_ordering>;
  // The natural logarithm of a > 0 within one unit of the last place; a ≤ 0 is
  // a `DomainError` fault.
  { naturalLogarithm(a) } -> std::same_as<E>;
  // Rounding towards minus infinity to an integer value, exact.
  { floorOf(a) } -> std::same_as<E>;
  // Rounded to the nearest integer, ties to even; outside −32768..32767 (or
  // the 32-bit range) an `InvalidOperation` fault.
  { roundToInteger16(a) } -> std::same_as<std::int16_t>;
  { roundToInteger32(a) } -> std::same_as<std::int32_t>;
};
// clang-format on

}  // namespace zelkamo

#if !defined(ZELKAMO_PORTABLE_EXTENDED) && (defined(__x86_64__) || defined(__i386__))
#include "runtime/extended/x87_extended.hpp"

namespace zelkamo {
/// The extended format of this build.
using Extended = X87Extended;
}  // namespace zelkamo
#else
#include "runtime/extended/portable_extended.hpp"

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

}  // namespace zelkamo
