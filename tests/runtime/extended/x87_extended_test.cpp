// What only the x87 implementation has: the control word of the run, and the
// status flags, which an operation reads without clearing them first: a fault
// flag left by earlier work is no fault of the next operation, and a fault of
// its own is found whatever flags stand.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "runtime/extended/extended.hpp"
#include "runtime/extended/floating_point_settings.hpp"
#include "runtime/extended/x87_extended.hpp"
#include "tests/runtime/extended/extended_values.hpp"
#include "tests/support/fault_expectation.hpp"

namespace zelkamo {
namespace {

using testing::expectFault;
using testing::twoTo;

TEST(X87ExtendedTest, EstablishFloatingPointSettingsSetsTheControlWord) {
  // Disturb the settings: 53-bit precision, rounding up.
  const std::uint16_t disturbed = 0x0A7F;
  asm volatile("fldcw %0" : : "m"(disturbed));
  EXPECT_EQ(floatingPointControlWord(), disturbed);
  establishFloatingPointSettings();
  EXPECT_EQ(floatingPointControlWord(), runControlWord);
  EXPECT_EQ(runControlWord, 0x037F);
  // 64-bit precision, nearest: 1 + 2^-63 is kept, 1 + 2^-64 is a tie going to 1.
  const X87Extended one = X87Extended::fromInteger(1);
  EXPECT_EQ(one + twoTo<X87Extended>(-63), X87Extended::fromFields(false, 16383, 0x8000000000000001U));
  EXPECT_EQ(one + twoTo<X87Extended>(-64), one);
}

TEST(X87ExtendedTest, FloorRestoresTheRounding) {
  (void)floorOf(X87Extended::fromDouble(-1.5));
  EXPECT_EQ(floatingPointControlWord(), runControlWord);
}

/// Leaves the flags of a faulting x87 instruction in the status word:
/// 0 for invalid operation (0/0), 1 for division by zero, 2 for overflow.
void leaveFaultFlag(int which) {
  long double result = 0.0L;
  if (which == 0) {
    asm volatile("fdiv %%st(1), %%st" : "=t"(result) : "0"(0.0L), "u"(0.0L));
  } else if (which == 1) {
    asm volatile("fdiv %%st(1), %%st" : "=t"(result) : "0"(1.0L), "u"(0.0L));
  } else {
    asm volatile("fmul %%st(1), %%st" : "=t"(result) : "0"(0x1p16000L), "u"(0x1p16000L));
  }
  EXPECT_FALSE(std::isfinite(result));
}

/// One operation, with operands that give a result and operands that fault.
struct Operation {
  const char* name;
  std::function<long double()> clean;  ///< the result, as a long double
  long double expected;
  std::function<void()> faulting;
  ArithmeticFaultKind kind;
  FailingOperation where;
};

std::vector<Operation> operations() {
  const X87Extended two = X87Extended::fromInteger(2);
  const X87Extended seven = X87Extended::fromInteger(7);
  const X87Extended huge = twoTo<X87Extended>(16000);
  const X87Extended largest = X87Extended::fromFields(false, 32766, ~std::uint64_t{0});
  const auto asLong = [](X87Extended v) {
    return std::ldexp(static_cast<long double>(v.significand()), v.biasedExponent() - 16383 - 63);
  };
  return {
      {"sum", [=] { return asLong(seven + two); }, 9.0L, [=] { (void)(largest + largest); },
       ArithmeticFaultKind::Overflow, FailingOperation::Sum},
      {"difference", [=] { return asLong(seven - two); }, 5.0L, [=] { (void)(largest - -largest); },
       ArithmeticFaultKind::Overflow, FailingOperation::Difference},
      {"product", [=] { return asLong(seven * two); }, 14.0L, [=] { (void)(huge * huge); },
       ArithmeticFaultKind::Overflow, FailingOperation::Product},
      {"quotient", [=] { return asLong(seven / two); }, 3.5L, [=] { (void)(seven / X87Extended()); },
       ArithmeticFaultKind::DivisionByZero, FailingOperation::Quotient},
      {"toDouble", [=] { return static_cast<long double>(seven.toDouble()); }, 7.0L, [=] { (void)huge.toDouble(); },
       ArithmeticFaultKind::Overflow, FailingOperation::ToDouble},
      {"roundToInteger32", [=] { return static_cast<long double>(roundToInteger32(seven / two)); }, 4.0L,
       [=] { (void)roundToInteger32(huge); }, ArithmeticFaultKind::InvalidOperation, FailingOperation::RoundToInteger},
  };
}

TEST(X87ExtendedTest, AFlagLeftByEarlierWorkIsNoFaultOfTheNextOperation) {
  for (const Operation& operation : operations()) {
    for (int flag = 0; flag < 3; ++flag) {
      SCOPED_TRACE(std::string(operation.name) + " after flag " + std::to_string(flag));
      leaveFaultFlag(flag);
      EXPECT_EQ(operation.clean(), operation.expected);
      // And once more with the flags that this operation left.
      EXPECT_EQ(operation.clean(), operation.expected);
    }
  }
}

TEST(X87ExtendedTest, AFaultIsFoundWhateverFlagsStand) {
  for (const Operation& operation : operations()) {
    for (int flag = -1; flag < 3; ++flag) {
      SCOPED_TRACE(std::string(operation.name) + " after flag " + std::to_string(flag));
      if (flag >= 0) leaveFaultFlag(flag);
      expectFault(operation.faulting, operation.kind, runtimeErrorNumberOf(operation.kind), operation.where);
      // The operation after a fault gives its result.
      EXPECT_EQ(operation.clean(), operation.expected);
    }
  }
}

}  // namespace
}  // namespace zelkamo
