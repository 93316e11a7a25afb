#include "runtime/numbers/extended.hpp"

#include <array>
#include <cstring>

#include "runtime/numbers/arithmetic_fault.hpp"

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

double Extended::toDouble() const {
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

int Extended::biasedExponent() const noexcept {
  const auto bytes = bytesOf(value_);
  return static_cast<int>(((static_cast<unsigned>(bytes[9]) & 0x7FU) << 8U) | bytes[8]);
}

std::uint64_t Extended::significand() const noexcept {
  const auto bytes = bytesOf(value_);
  std::uint64_t bits = 0;
  std::memcpy(&bits, bytes.data(), sizeof bits);
  return bits;
}

Extended operator+(Extended a, Extended b) {
  long double result = 0.0L;
  std::uint16_t status = 0;
  asm volatile(
      "fnclex\n\t"
      "fadd %%st(1), %%st\n\t"
      "fnstsw %1"
      : "=t"(result), "=a"(status)
      : "0"(a.value_), "u"(b.value_));
  checkStatus(status, FailingOperation::sum);
  return Extended(result);
}

Extended operator-(Extended a, Extended b) {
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
  return Extended(result);
}

Extended operator*(Extended a, Extended b) {
  long double result = 0.0L;
  std::uint16_t status = 0;
  asm volatile(
      "fnclex\n\t"
      "fmul %%st(1), %%st\n\t"
      "fnstsw %1"
      : "=t"(result), "=a"(status)
      : "0"(a.value_), "u"(b.value_));
  checkStatus(status, FailingOperation::product);
  return Extended(result);
}

Extended operator/(Extended a, Extended b) {
  long double result = 0.0L;
  std::uint16_t status = 0;
  asm volatile(
      "fnclex\n\t"
      "fdiv %%st(1), %%st\n\t"
      "fnstsw %1"
      : "=t"(result), "=a"(status)
      : "0"(a.value_), "u"(b.value_));
  checkStatus(status, FailingOperation::quotient);
  return Extended(result);
}

Extended naturalLogarithm(Extended v) {
  if (!(v > Extended())) {
    throw ArithmeticFault(ArithmeticFaultKind::domainError, FailingOperation::naturalLogarithm);
  }
  long double ln2 = 0.0L;
  asm("fldln2" : "=t"(ln2));  // ln 2 rounded to 64 bits (rounding to nearest)
  long double result = 0.0L;
  std::uint16_t status = 0;
  // fyl2x: st(1) · log2(st(0)), rounded once, both inputs popped.
  asm volatile(
      "fnclex\n\t"
      "fyl2x\n\t"
      "fnstsw %1"
      : "=t"(result), "=a"(status)
      : "0"(v.value()), "u"(ln2)
      : "st(1)");
  checkStatus(status, FailingOperation::naturalLogarithm);
  return Extended::fromLongDouble(result);
}

Extended floorOf(Extended v) {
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
      : "0"(v.value()), "m"(down), "m"(saved));
  checkStatus(status, FailingOperation::floor);
  return Extended::fromLongDouble(result);
}

Extended power(Extended base, Extended exponent) {
  if (!(base > Extended())) {
    throw ArithmeticFault(ArithmeticFaultKind::domainError, FailingOperation::power);
  }
  std::uint16_t status = 0;

  // z = exponent · log2(base), rounded to the extended format.
  long double z = 0.0L;
  asm volatile(
      "fnclex\n\t"
      "fyl2x\n\t"
      "fnstsw %1"
      : "=t"(z), "=a"(status)
      : "0"(base.value()), "u"(exponent.value())
      : "st(1)");
  checkStatus(status, FailingOperation::power);

  // i = z rounded to the nearest integer (ties to even), f = z - i (exact).
  long double i = 0.0L;
  asm volatile(
      "fnclex\n\t"
      "frndint\n\t"
      "fnstsw %1"
      : "=t"(i), "=a"(status)
      : "0"(z));
  checkStatus(status, FailingOperation::power);
  const Extended f = Extended::fromLongDouble(z) - Extended::fromLongDouble(i);

  // 2^|f| = (2^|f| - 1) + 1, inverted for a negative f.
  long double fractionPowerLessOne = 0.0L;
  asm volatile(
      "fnclex\n\t"
      "f2xm1\n\t"
      "fnstsw %1"
      : "=t"(fractionPowerLessOne), "=a"(status)
      : "0"(magnitude(f).value()));
  checkStatus(status, FailingOperation::power);
  Extended fractionPower = Extended::fromLongDouble(fractionPowerLessOne) + Extended::fromInteger(1);
  if (f < Extended()) {
    fractionPower = Extended::fromInteger(1) / fractionPower;
  }

  // Scaled by 2^i.
  long double result = 0.0L;
  asm volatile(
      "fnclex\n\t"
      "fscale\n\t"
      "fnstsw %1"
      : "=t"(result), "=a"(status)
      : "0"(fractionPower.value()), "u"(i));
  checkStatus(status, FailingOperation::power);
  return Extended::fromLongDouble(result);
}

std::int16_t roundToInteger16(Extended v) {
  std::int16_t result = 0;
  std::uint16_t status = 0;
  // fist rounds by the current rounding control (nearest, ties to even); a value
  // outside the 16-bit range raises invalid operation.
  asm volatile(
      "fnclex\n\t"
      "fists %0\n\t"
      "fnstsw %1"
      : "=m"(result), "=a"(status)
      : "t"(v.value()));
  checkStatus(status, FailingOperation::roundToInteger);
  return result;
}

std::int32_t roundToInteger32(Extended v) {
  std::int32_t result = 0;
  std::uint16_t status = 0;
  asm volatile(
      "fnclex\n\t"
      "fistl %0\n\t"
      "fnstsw %1"
      : "=m"(result), "=a"(status)
      : "t"(v.value()));
  checkStatus(status, FailingOperation::roundToInteger);
  return result;
}

void establishFloatingPointSettings() noexcept {
  const std::uint16_t controlWord = runControlWord;
  asm volatile("fldcw %0" : : "m"(controlWord));
}

std::uint16_t floatingPointControlWord() noexcept {
  std::uint16_t controlWord = 0;
  asm volatile("fnstcw %0" : "=m"(controlWord));
  return controlWord;
}

}  // namespace zelkamo
