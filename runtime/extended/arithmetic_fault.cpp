#include "runtime/extended/arithmetic_fault.hpp"

namespace zelkamo {

int runtimeErrorNumberOf(ArithmeticFaultKind kind) noexcept {
  switch (kind) {
    case ArithmeticFaultKind::divisionByZero: return runtimeErrors::divisionByZero;
    case ArithmeticFaultKind::domainError: return runtimeErrors::invalidFunctionCall;
    case ArithmeticFaultKind::invalidOperation:
    case ArithmeticFaultKind::overflow: break;
  }
  return runtimeErrors::overflow;
}

ArithmeticFault::ArithmeticFault(ArithmeticFaultKind kind, FailingOperation where)
    : RuntimeError(runtimeErrorNumberOf(kind), where), kind_(kind) {}

}  // namespace zelkamo
