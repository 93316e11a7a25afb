#pragma once
// Numbered run-time errors: the program's only way to fail. An operation that
// fails throws RuntimeError and never returns; the run-time report is the one
// place that catches it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo {

/// The place in the program whose step failed, shown in the report as `codeLocation`.
/// The high half names the component, the low half the operation.
enum class FailingOperation : std::uint32_t {
  // Text screen
  SetScreenSize = 0x0C00'0001,
  SetColours = 0x0C00'0002,
  MoveCursor = 0x0C00'0003,
  // Extended arithmetic
  Sum = 0x0A00'0001,
  Difference = 0x0A00'0002,
  Product = 0x0A00'0003,
  Quotient = 0x0A00'0004,
  ToDouble = 0x0A00'0005,
  NaturalLogarithm = 0x0A00'0006,
  Floor = 0x0A00'0007,
  FromDouble = 0x0A00'0008,
  RoundToInteger = 0x0A00'0009,
  ParseNumber = 0x0A00'000A,
  // Memory for the program's data
  Allocation = 0x0D00'0001,
};

/// The run-time error numbers that the program's operations raise.
namespace runtimeErrors {
inline constexpr int invalidFunctionCall = 5;
inline constexpr int overflow = 6;
inline constexpr int outOfMemory = 7;
inline constexpr int divisionByZero = 11;
inline constexpr int outOfStringSpace = 14;
}  // namespace runtimeErrors

/// A run-time error: its number selects the report's message.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int runtimeErrorNumber, FailingOperation where);

  int runtimeErrorNumber() const noexcept { return number_; }
  FailingOperation failingOperation() const noexcept { return where_; }

 private:
  int number_;
  FailingOperation where_;
};

/// The message of a run-time error number, in code page 850 bytes;
/// a number without a message gives "Fehler kann nicht ausgegeben werden".
std::string_view runtimeErrorMessage(int runtimeErrorNumber);

/// `codeLocation`: eight upper-case hexadecimal digits in two groups of four, "0C00:0001".
std::string codeLocationText(FailingOperation where);

/// The report's module field: the program's name, blank-filled to eight characters.
inline constexpr std::string_view reportModuleName = "ZELKAMO ";

/// The report line of a run-time error, without line ends: the message of its
/// number, " in ", "Modul ", the module name, " an Adresse " and the code location.
std::string runtimeReportLine(int runtimeErrorNumber, FailingOperation where);

/// Messages of platform failures, reported alone (code page 850 bytes).
namespace platformFailures {
inline constexpr std::string_view initialisationFailed = "Fehler während der Laufzeitinitialisierung"_cp850;
inline constexpr std::string_view outOfMemory = "Speicherkapazität reicht nicht aus"_cp850;
}  // namespace platformFailures

}  // namespace zelkamo
