#include "runtime/numbers/x87_extended.hpp"

#include <array>
#include <cstring>

#include "runtime/numbers/arithmetic_fault.hpp"
#include "runtime/numbers/logarithm_fields.hpp"

// Every rounding operation is one inline-assembly sequence: clear the x87
// exception flags (fnclex), perform the instruction, read the status word
// (fnstsw). The compiler cannot move the operation away from its check, and the
// flags of a fault are never confused with those of another operation. All x87
// exceptions stay masked (runControlWord), so a faulting instruction delivers
// its masked response, which is thrown away before anything uses it.

namespace zelkamo {

namespace {

constexpr std::uint16_t invalidFlag = 0x0001;
constexpr std::uint16_t zeroDivideFlag = 0x0004;
constexpr std::uint16_t overflowFlag = 0x0008;

constexpr std::uint16_t roundingControlMask = 0x0C00;
constexpr std::uint16_t roundingDown = 0x0400;

/// Throws the fault that the status word of one operation shows, if any.
/// Underflow, inexact results and denormal operands are not faults.
void checkStatus(std::uint16_t status, FailingOperation where) {
  if ((status & invalidFlag) != 0U) {
    throw ArithmeticFault(ArithmeticFaultKind::invalidOperation, where);
  }
  if ((status & zeroDivideFlag) != 0U) {
    throw ArithmeticFault(ArithmeticFaultKind::divisionByZero, where);
  }
  if ((status & overflowFlag) != 0U) {
    throw ArithmeticFault(ArithmeticFaultKind::overflow, where);
  }
}

/// The ten bytes of the extended format: significand (0..7), sign and exponent (8, 9).
std::array<unsigned char, 10> bytesOf(long double v) noexcept {
  std::array<unsigned char, 10> bytes{};
  std::memcpy(bytes.data(), &v, bytes.size());
  return bytes;
}

}  // namespace

double X87Extended::toDouble() const {
  double result = 0.0;
  std::uint16_t status = 0;
  asm volatile(
      "fnclex\n\t"
      "fstl %0\n\t"
      "fnstsw %1"
      : "=m"(result), "=a"(status)
      : "t"(value_));
  checkStatus(status, FailingOperation::toDouble);
  return result;
}

void X87Extended::throwNonFiniteDouble() {
  throw ArithmeticFault(ArithmeticFaultKind::invalidOperation, FailingOperation::fromDouble);
}

bool X87Extended::isNegative() const noexcept { return (bytesOf(value_)[9] & 0x80U) != 0; }

int X87Extended::biasedExponent() const noexcept {
  const auto bytes = bytesOf(value_);
  return static_cast<int>(((static_cast<unsigned>(bytes[9]) & 0x7FU) << 8U) | bytes[8]);
}

std::uint64_t X87Extended::significand() const noexcept {
  const auto bytes = bytesOf(value_);
  std::uint64_t bits = 0;
  std::memcpy(&bits, bytes.data(), sizeof bits);
  return bits;
}

X87Extended operator+(X87Extended a, X87Extended b) {
  long double result = 0.0L;
  std::uint16_t status = 0;
  asm volatile(
      "fnclex\n\t"
      "fadd %%st(1), %%st\n\t"
      "fnstsw %1"
      : "=t"(result), "=a"(status)
      : "0"(a.value_), "u"(b.value_));
  checkStatus(status, FailingOperation::sum);
  return X87Extended(result);
}

X87Extended operator-(X87Extended a, X87Extended b) {
  long double result = 0.0L;
  std::uint16_t status = 0;
  // st = st - st(1): the register form with destination st(0) has no AT&T operand reversal.
  asm volatile(
      "fnclex\n\t"
      "fsub %%st(1), %%st\n\t"
      "fnstsw %1"
      : "=t"(result), "=a"(status)
      : "0"(a.value_), "u"(b.value_));
  checkStatus(status, FailingOperation::difference);
  return X87Extended(result);
}

X87Extended operator*(X87Extended a, X87Extended b) {
  long double result = 0.0L;
  std::uint16_t status = 0;
  asm volatile(
      "fnclex\n\t"
      "fmul %%st(1), %%st\n\t"
      "fnstsw %1"
      : "=t"(result), "=a"(status)
      : "0"(a.value_), "u"(b.value_));
  checkStatus(status, FailingOperation::product);
  return X87Extended(result);
}

X87Extended operator/(X87Extended a, X87Extended b) {
  long double result = 0.0L;
  std::uint16_t status = 0;
  asm volatile(
      "fnclex\n\t"
      "fdiv %%st(1), %%st\n\t"
      "fnstsw %1"
      : "=t"(result), "=a"(status)
      : "0"(a.value_), "u"(b.value_));
  checkStatus(status, FailingOperation::quotient);
  return X87Extended(result);
}

X87Extended naturalLogarithm(X87Extended v) { return naturalLogarithmOf(v); }

X87Extended floorOf(X87Extended v) {
  std::uint16_t saved = 0;
  asm volatile("fnstcw %0" : "=m"(saved));
  const auto down = static_cast<std::uint16_t>((saved & ~roundingControlMask) | roundingDown);
  long double result = 0.0L;
  std::uint16_t status = 0;
  // The rounding direction is changed for the one frndint and restored at once.
  asm volatile(
      "fnclex\n\t"
      "fldcw %3\n\t"
      "frndint\n\t"
      "fldcw %4\n\t"
      "fnstsw %1"
      : "=t"(result), "=a"(status)
      : "0"(v.value_), "m"(down), "m"(saved));
  checkStatus(status, FailingOperation::floor);
  return X87Extended(result);
}

std::int16_t roundToInteger16(X87Extended v) {
  std::int16_t result = 0;
  std::uint16_t status = 0;
  // fist rounds by the current rounding control (nearest, ties to even); a value
  // outside the 16-bit range raises invalid operation.
  asm volatile(
      "fnclex\n\t"
      "fists %0\n\t"
      "fnstsw %1"
      : "=m"(result), "=a"(status)
      : "t"(v.value_));
  checkStatus(status, FailingOperation::roundToInteger);
  return result;
}

std::int32_t roundToInteger32(X87Extended v) {
  std::int32_t result = 0;
  std::uint16_t status = 0;
  asm volatile(
      "fnclex\n\t"
      "fistl %0\n\t"
      "fnstsw %1"
      : "=m"(result), "=a"(status)
      : "t"(v.value_));
  checkStatus(status, FailingOperation::roundToInteger);
  return result;
}

std::uint16_t floatingPointControlWord() noexcept {
  std::uint16_t controlWord = 0;
  asm volatile("fnstcw %0" : "=m"(controlWord));
  return controlWord;
}

}  // namespace zelkamo
