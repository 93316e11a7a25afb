#pragma once
// Expecting an ArithmeticFault of a given kind, run-time error number and place.

#include <gtest/gtest.h>

#include <optional>

#include "runtime/extended/arithmetic_fault.hpp"

namespace zelkamo::testing {

/// Runs the action and expects it to throw the fault; `where`, when given, is
/// the expected failing operation.
template <typename Action>
void expectFault(Action action, ArithmeticFaultKind kind, int runtimeErrorNumber,
                 std::optional<FailingOperation> where = std::nullopt) {
  try {
    action();
    ADD_FAILURE() << "no ArithmeticFault was thrown";
  } catch (const ArithmeticFault& fault) {
    EXPECT_EQ(fault.kind(), kind);
    EXPECT_EQ(fault.runtimeErrorNumber(), runtimeErrorNumber);
    if (where) {
      EXPECT_EQ(fault.failingOperation(), *where);
    }
  }
}

}  // namespace zelkamo::testing
