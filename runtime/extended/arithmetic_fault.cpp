/*
 * Derives the run-time error number from the fault kind, so a thrower names only the kind and the
 * operation.
 */
#include "runtime/extended/arithmetic_fault.hpp"

namespace zelkamo {

int runtimeErrorNumberOf(ArithmeticFaultKind kind) noexcept {
  switch (kind) {
    case ArithmeticFaultKind::DivisionByZero: return runtimeErrors::divisionByZero;
    case ArithmeticFaultKind::DomainError: return runtimeErrors::invalidFunctionCall;
    case ArithmeticFaultKind::InvalidOperation:
    case ArithmeticFaultKind::Overflow: break;
  }
  // InvalidOperation and Overflow both give 6, so only kind() tells them apart.
  return runtimeErrors::overflow;
}

ArithmeticFault::ArithmeticFault(ArithmeticFaultKind kind, FailingOperation where)
    : RuntimeError(runtimeErrorNumberOf(kind), where), kind_(kind) {}

}  // namespace zelkamo
