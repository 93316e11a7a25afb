/*
 * Turns an error number and a failing operation into the exception that carries them and into the
 * text reported for it. The exception's what() and the report line take their message from the
 * same switch, so the two agree for any number, including one without a message.
 */
#include "runtime/errors/runtime_error.hpp"

#include <array>
#include <cstdio>

namespace zelkamo {

RuntimeError::RuntimeError(int runtimeErrorNumber, FailingOperation where)
    : std::runtime_error(std::string(runtimeErrorMessage(runtimeErrorNumber))),
      number_(runtimeErrorNumber),
      where_(where) {}

std::string_view runtimeErrorMessage(int runtimeErrorNumber) {
  switch (runtimeErrorNumber) {
    case runtimeErrors::invalidFunctionCall: return "Unzulässiger Funktionsaufruf"_cp850;
    case runtimeErrors::overflow: return "Überlauf"_cp850;
    case runtimeErrors::outOfMemory: return platformFailures::outOfMemory;
    case runtimeErrors::divisionByZero: return "Division durch Null"_cp850;
    case runtimeErrors::outOfStringSpace: return "Platz für Zeichenkette nicht ausreichend"_cp850;
    default: return "Fehler kann nicht ausgegeben werden"_cp850;
  }
}

std::string codeLocationText(FailingOperation where) {
  const auto value = static_cast<std::uint32_t>(where);
  // Nine characters, as 0x0C000001 gives "0C00:0001", plus the null that snprintf writes; the
  // returned string leaves that null out.
  std::array<char, 10> text{};
  std::snprintf(text.data(), text.size(), "%04X:%04X", value >> 16U, value & 0xFFFFU);
  return std::string(text.data(), 9);
}

std::string runtimeReportLine(int runtimeErrorNumber, FailingOperation where) {
  std::string line(runtimeErrorMessage(runtimeErrorNumber));
  line += " in ";
  line += "Modul ";
  line += reportModuleName;
  line += " an Adresse ";
  line += codeLocationText(where);
  return line;
}

}  // namespace zelkamo
