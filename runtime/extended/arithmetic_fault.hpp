#pragma once
// Trapped floating-point faults: thrown as run-time errors at the operation
// that causes them, never left as infinities or NaNs.

#include "runtime/errors/runtime_error.hpp"

namespace zelkamo {

/// The kind of a trapped arithmetic fault.
enum class ArithmeticFaultKind {
  InvalidOperation,  ///< IEEE invalid operation (0/0 ...), or roundToInteger out of range: error 6
  DivisionByZero,    ///< a finite non-zero value divided by zero: error 11
  Overflow,          ///< a result beyond the range of its format: error 6
  DomainError,       ///< the natural logarithm of 0 or of a negative value: error 5
};

/// The run-time error number of a fault kind (6, 11, 6, 5).
int runtimeErrorNumberOf(ArithmeticFaultKind kind) noexcept;

/// A trapped arithmetic fault; it ends the program through the run-time error report.
class ArithmeticFault : public RuntimeError {
 public:
  ArithmeticFault(ArithmeticFaultKind kind, FailingOperation where);

  ArithmeticFaultKind kind() const noexcept { return kind_; }

 private:
  ArithmeticFaultKind kind_;
};

}  // namespace zelkamo
