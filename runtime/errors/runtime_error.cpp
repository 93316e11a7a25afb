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
    case runtimeErrors::invalidFunctionCall:
      return "Unzul\x84ssiger Funktionsaufruf";
    case runtimeErrors::overflow:
      return "\x9A"
             "berlauf";
    case runtimeErrors::outOfMemory:
      return "Speicherkapazit\x84t reicht nicht aus";
    case runtimeErrors::divisionByZero:
      return "Division durch Null";
    case runtimeErrors::outOfStringSpace:
      return "Platz f\x81r Zeichenkette nicht ausreichend";
    default:
      return "Fehler kann nicht ausgegeben werden";
  }
}

std::string codeLocationText(FailingOperation where) {
  const auto value = static_cast<std::uint32_t>(where);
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
