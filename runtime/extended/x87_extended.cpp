#include "runtime/extended/x87_extended.hpp"

#include "runtime/extended/arithmetic_fault.hpp"
#include "runtime/extended/extended.hpp"
#include "runtime/extended/logarithm_fields.hpp"

// The slow path of the operations: the exception flags are cleared (fnclex),
// the instruction runs alone, and the status word (fnstsw) tells whether it
// faulted itself. All x87 exceptions stay masked (runControlWord), so a faulting
// instruction delivers its masked response, which is thrown away before
// anything uses it.

namespace zelkamo {

static_assert(ExtendedFormat<X87Extended>);

namespace {

constexpr std::uint16_t invalidFlag = 0x0001;
constexpr std::uint16_t zeroDivideFlag = 0x0004;
constexpr std::uint16_t overflowFlag = 0x0008;

constexpr std::uint16_t roundingControlMask = 0x0C00;
constexpr std::uint16_t roundingDown = 0x0400;

}  // namespace

void X87Extended::checkStatus(std::uint16_t status, FailingOperation where) {
  // Underflow, inexact results and denormal operands are not faults.
  if ((status & invalidFlag) != 0U) {
    throw ArithmeticFault(ArithmeticFaultKind::InvalidOperation, where);
  }
  if ((status & zeroDivideFlag) != 0U) {
    throw ArithmeticFault(ArithmeticFaultKind::DivisionByZero, where);
  }
  if ((status & overflowFlag) != 0U) {
    throw ArithmeticFault(ArithmeticFaultKind::Overflow, where);
  }
}

double X87Extended::toDoubleAlone(long double v) {
  clearFlags();
  std::uint16_t status = 0;
  const double result = storedAsDouble(v, status);
  checkStatus(status, FailingOperation::ToDouble);
  return result;
}

std::int32_t X87Extended::roundToInteger32Alone(long double v) {
  clearFlags();
  std::uint16_t status = 0;
  const std::int32_t result = storedAsInteger32(v, status);
  checkStatus(status, FailingOperation::RoundToInteger);
  return result;
}

void X87Extended::throwNonFiniteDouble() {
  throw ArithmeticFault(ArithmeticFaultKind::InvalidOperation, FailingOperation::FromDouble);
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
  X87Extended::checkStatus(status, FailingOperation::Floor);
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
  X87Extended::checkStatus(status, FailingOperation::RoundToInteger);
  return result;
}

std::uint16_t floatingPointControlWord() noexcept {
  std::uint16_t controlWord = 0;
  asm volatile("fnstcw %0" : "=m"(controlWord));
  return controlWord;
}

}  // namespace zelkamo
