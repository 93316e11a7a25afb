#pragma once
// The 80-bit extended format on the x87 unit: 64-bit significand, rounding to
// nearest with ties to even. Every rounding operation reads the x87 status
// flags in the same instruction sequence that performs it, and a fault is
// thrown as ArithmeticFault before any result is used.
//
// The flags are sticky and are not cleared before an operation: clearing costs
// more than the operation, and makes the next inexact operation slower still.
// Only when a fault flag (invalid, division by zero, overflow) is set, which an
// earlier operation may have left, are the flags cleared and that one operation
// repeated, so that its own flags decide. The operations are inline, so that
// the values stay in x87 registers instead of passing through memory.

#include <bit>
#include <cfloat>
#include <compare>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "runtime/errors/runtime_error.hpp"
#include "runtime/extended/extended_encoding.hpp"

#if LDBL_MANT_DIG != 64 || !(defined(__x86_64__) || defined(__i386__))
#error "X87Extended needs the x87 unit and long double in its 80-bit extended format."
#endif

namespace zelkamo {

/// A finite value in the 80-bit extended format, computed by the x87 unit.
class X87Extended {
 public:
  // The members and the functions after the class are those of ExtendedFormat
  // (runtime/extended/extended.hpp), which states what each does.
  static constexpr int bias = extendedBias;
  static constexpr int largestBiasedExponent = largestExtendedExponent;

  constexpr X87Extended() noexcept = default;

  static constexpr X87Extended fromFields(bool negative, int biasedExponent, std::uint64_t significand) {
    if (!isFiniteEncoding(biasedExponent, significand)) {
      throw std::invalid_argument("X87Extended::fromFields: not a finite extended value");
    }
    if (std::is_constant_evaluated()) {
      // significand·2^(e − bias − 63), exact: every factor is a power of two.
      long double size = static_cast<long double>(significand);
      int power = (biasedExponent == 0 ? 1 : biasedExponent) - bias - 63;
      long double factor = power < 0 ? 0.5L : 2.0L;
      for (int count = power < 0 ? -power : power; count != 0; count /= 2, factor *= factor) {
        if (count % 2 != 0) {
          size *= factor;
        }
      }
      return X87Extended(negative ? -size : size);
    }
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    const auto signAndExponent =
        static_cast<std::uint16_t>((negative ? 0x8000U : 0U) | static_cast<unsigned>(biasedExponent));
    std::memcpy(bytes + 8, &signAndExponent, sizeof signAndExponent);
    long double value = 0.0L;
    std::memcpy(&value, bytes, sizeof value);
    return X87Extended(value);
  }

  static constexpr X87Extended fromDouble(double v) {
    if ((std::bit_cast<std::uint64_t>(v) & 0x7FF0000000000000U) == 0x7FF0000000000000U) {
      throwNonFiniteDouble();
    }
    return X87Extended(static_cast<long double>(v));
  }
  static constexpr X87Extended fromInteger(std::int64_t v) noexcept { return X87Extended(static_cast<long double>(v)); }

  double toDouble() const {
    std::uint16_t status = 0;
    const double result = storedAsDouble(value_, status);
    return hasFaultFlag(status) ? toDoubleAlone(value_) : result;
  }

  bool isNegative() const noexcept { return (signAndExponent() & 0x8000U) != 0; }
  int biasedExponent() const noexcept { return static_cast<int>(signAndExponent() & 0x7FFFU); }
  std::uint64_t significand() const noexcept {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value_, sizeof bits);  // bytes 0 to 7, little-endian as x86 is
    return bits;
  }

  friend X87Extended operator+(X87Extended a, X87Extended b) { return arithmetic<X87Instruction::Add>(a, b); }
  friend X87Extended operator-(X87Extended a, X87Extended b) { return arithmetic<X87Instruction::Subtract>(a, b); }
  friend X87Extended operator*(X87Extended a, X87Extended b) { return arithmetic<X87Instruction::Multiply>(a, b); }
  friend X87Extended operator/(X87Extended a, X87Extended b) { return arithmetic<X87Instruction::Divide>(a, b); }
  constexpr X87Extended operator-() const noexcept { return X87Extended(-value_); }

  friend constexpr bool operator==(X87Extended a, X87Extended b) noexcept { return a.value_ == b.value_; }
  friend constexpr std::partial_ordering operator<=>(X87Extended a, X87Extended b) noexcept {
    return a.value_ <=> b.value_;
  }

  friend X87Extended floorOf(X87Extended v);
  friend std::int16_t roundToInteger16(X87Extended v);
  friend std::int32_t roundToInteger32(X87Extended v) {
    std::uint16_t status = 0;
    const std::int32_t result = storedAsInteger32(v.value_, status);
    return hasFaultFlag(status) ? roundToInteger32Alone(v.value_) : result;
  }

 private:
  /// The two-operand instructions.
  enum class X87Instruction { Add, Subtract, Multiply, Divide };

  constexpr explicit X87Extended(long double v) noexcept : value_(v) {}

  /// Bytes 8 and 9 of the format: the sign bit above the biased exponent.
  std::uint16_t signAndExponent() const noexcept {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value_, sizeof value_);
    return static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8U));
  }

  /// Whether the status word shows invalid operation, division by zero or overflow.
  static bool hasFaultFlag(std::uint16_t status) noexcept { return (status & 0x000DU) != 0; }

  /// Clears the exception flags of the status word.
  static void clearFlags() noexcept { asm volatile("fnclex"); }

  /// Throws the fault that the status word of one operation shows, if any.
  static void checkStatus(std::uint16_t status, FailingOperation where);

  /// a op b by the instruction, and the status word after it. The register
  /// forms with destination st(0) compute st = st op st(1), with no AT&T
  /// operand reversal.
  template <X87Instruction instruction>
  static long double performed(long double a, long double b, std::uint16_t& status) noexcept {
    long double result = 0.0L;
    if constexpr (instruction == X87Instruction::Add) {
      asm volatile("fadd %%st(1), %%st\n\tfnstsw %1" : "=t"(result), "=a"(status) : "0"(a), "u"(b));
    } else if constexpr (instruction == X87Instruction::Subtract) {
      asm volatile("fsub %%st(1), %%st\n\tfnstsw %1" : "=t"(result), "=a"(status) : "0"(a), "u"(b));
    } else if constexpr (instruction == X87Instruction::Multiply) {
      asm volatile("fmul %%st(1), %%st\n\tfnstsw %1" : "=t"(result), "=a"(status) : "0"(a), "u"(b));
    } else {
      asm volatile("fdiv %%st(1), %%st\n\tfnstsw %1" : "=t"(result), "=a"(status) : "0"(a), "u"(b));
    }
    return result;
  }

  /// The failing operation of an instruction's fault.
  static constexpr FailingOperation failingOperationOf(X87Instruction instruction) noexcept {
    switch (instruction) {
      case X87Instruction::Add: return FailingOperation::Sum;
      case X87Instruction::Subtract: return FailingOperation::Difference;
      case X87Instruction::Multiply: return FailingOperation::Product;
      case X87Instruction::Divide: break;
    }
    return FailingOperation::Quotient;
  }

  template <X87Instruction instruction>
  static X87Extended arithmetic(X87Extended a, X87Extended b) {
    std::uint16_t status = 0;
    const long double result = performed<instruction>(a.value_, b.value_, status);
    return hasFaultFlag(status) ? alone<instruction>(a.value_, b.value_) : X87Extended(result);
  }

  /// The instruction again with the flags cleared first: its result, or the
  /// ArithmeticFault that its own flags show.
  template <X87Instruction instruction>
  [[gnu::noinline, gnu::cold]] static X87Extended alone(long double a, long double b) {
    clearFlags();
    std::uint16_t status = 0;
    const long double result = performed<instruction>(a, b, status);
    checkStatus(status, failingOperationOf(instruction));
    return X87Extended(result);
  }

  /// The value stored as a double (fst rounds by the control word: nearest),
  /// and the status word after it.
  static double storedAsDouble(long double v, std::uint16_t& status) noexcept {
    double result = 0.0;
    asm volatile("fstl %0\n\tfnstsw %1" : "=m"(result), "=a"(status) : "t"(v));
    return result;
  }

  /// The value stored as a 32-bit integer (fist rounds by the control word:
  /// nearest, ties to even; outside the range it is invalid), and the status word.
  static std::int32_t storedAsInteger32(long double v, std::uint16_t& status) noexcept {
    std::int32_t result = 0;
    asm volatile("fistl %0\n\tfnstsw %1" : "=m"(result), "=a"(status) : "t"(v));
    return result;
  }

  // The slow paths of toDouble and roundToInteger32, as `alone`.
  static double toDoubleAlone(long double v);
  static std::int32_t roundToInteger32Alone(long double v);

  [[noreturn]] static void throwNonFiniteDouble();

  long double value_ = 0.0L;
};

constexpr X87Extended magnitude(X87Extended v) noexcept { return v < X87Extended() ? -v : v; }

/// The same integer computation as the portable format's.
X87Extended naturalLogarithm(X87Extended v);

X87Extended floorOf(X87Extended v);

std::int16_t roundToInteger16(X87Extended v);
std::int32_t roundToInteger32(X87Extended v);

/// The x87 control word of the run: all exceptions masked (faults are detected
/// from the status flags instead of by traps), 64-bit precision, rounding to
/// nearest. Infinity is affine: every x87 since the 80387 ignores bit 12.
inline constexpr std::uint16_t runControlWord = 0x037F;

/// The current x87 control word.
std::uint16_t floatingPointControlWord() noexcept;

}  // namespace zelkamo
