#pragma once
// The 80-bit extended format of the x87 unit: 64-bit significand,
// rounding to nearest with ties to even. This is the only place where the
// program does extended-precision arithmetic; every rounding operation checks
// the x87 status flags in the same instruction sequence that performs it, and a
// fault is thrown as ArithmeticFault before any result is used.

#include <cfloat>
#include <compare>
#include <cstdint>

#if LDBL_MANT_DIG != 64
#error \
    "Zelkamo needs long double to be the x87 80-bit extended format (64-bit significand); this compiler's long double is not."
#endif
#if !defined(__x86_64__) && !defined(__i386__)
#error "Zelkamo's extended arithmetic uses x87 instructions and builds only for x86 or x86-64."
#endif

namespace zelkamo {

/// A value in the 80-bit extended format.
class Extended {
 public:
  /// Zero.
  constexpr Extended() noexcept = default;

  /// The long double itself (exact: long double is the extended format).
  static constexpr Extended fromLongDouble(long double v) noexcept { return Extended(v); }
  /// A double as an extended value: exact.
  static constexpr Extended fromDouble(double v) noexcept { return Extended(static_cast<long double>(v)); }
  /// An integer as an extended value: exact, the significand has 64 bits.
  static constexpr Extended fromInteger(std::int64_t v) noexcept { return Extended(static_cast<long double>(v)); }

  /// Rounded to a double once, to nearest with ties to even; beyond the double
  /// range it is an `overflow` fault, below its normal range it becomes subnormal or 0.
  double toDouble() const;

  /// The held value.
  constexpr long double value() const noexcept { return value_; }

  /// The biased exponent field (bias 16383); 0 for zero.
  int biasedExponent() const noexcept;
  /// The 64-bit significand with its explicit leading bit.
  std::uint64_t significand() const noexcept;

  /// Sums, differences, products and quotients, each rounded once to the extended format.
  friend Extended operator+(Extended a, Extended b);
  friend Extended operator-(Extended a, Extended b);
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);
  /// The negated value (exact).
  constexpr Extended operator-() const noexcept { return Extended(-value_); }

  friend constexpr bool operator==(Extended a, Extended b) noexcept { return a.value_ == b.value_; }
  friend constexpr std::partial_ordering operator<=>(Extended a, Extended b) noexcept { return a.value_ <=> b.value_; }

 private:
  constexpr explicit Extended(long double v) noexcept : value_(v) {}

  long double value_ = 0.0L;
};

/// The magnitude (exact).
constexpr Extended magnitude(Extended v) noexcept { return v < Extended() ? -v : v; }

/// ln v = log2(v) · ln 2 in one x87 operation (fyl2x with the constant ln 2);
/// v ≤ 0 is a `domainError` fault.
Extended naturalLogarithm(Extended v);

/// Rounding towards minus infinity to an integer value, exact.
Extended floorOf(Extended v);

/// base^exponent for base > 0: z = exponent·log2(base), i = z rounded to the
/// nearest integer, f = z − i, result (2^|f| − 1 + 1, inverted for f < 0) · 2^i.
/// A base ≤ 0 is a `domainError` fault; an extended overflow is an `overflow` fault.
Extended power(Extended base, Extended exponent);

/// Rounded to the nearest integer, ties to even; outside −32768..32767 an `invalidOperation` fault.
std::int16_t roundToInteger16(Extended v);
/// Rounded to the nearest integer, ties to even; outside the 32-bit range an `invalidOperation` fault.
std::int32_t roundToInteger32(Extended v);

/// The x87 control word of the run: all exceptions masked (faults are detected
/// from the status flags instead of by traps), 64-bit precision, rounding to
/// nearest. Infinity is affine: every x87 since the 80387 ignores bit 12.
inline constexpr std::uint16_t runControlWord = 0x037F;

/// Sets the x87 control word for the run (64-bit precision, nearest); called at start-up.
void establishFloatingPointSettings() noexcept;

/// The current x87 control word.
std::uint16_t floatingPointControlWord() noexcept;

}  // namespace zelkamo
