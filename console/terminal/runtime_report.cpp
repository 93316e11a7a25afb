#include "console/terminal/runtime_report.hpp"

namespace zelkamo {

std::string runtimeReportLine(int runtimeErrorNumber, FailingOperation where) {
  std::string line(runtimeErrorMessage(runtimeErrorNumber));
  line += " in ";
  line += "Modul ";
  line += reportModuleName;
  line += " an Adresse ";
  line += codeLocationText(where);
  return line;
}

std::string screenReportText(int runtimeErrorNumber, FailingOperation where, bool withKeyPrompt) {
  std::string text(consoleLineEnd);
  text += runtimeReportLine(runtimeErrorNumber, where);
  text += consoleLineEnd;
  if (withKeyPrompt) {
    text += consoleLineEnd;
    text += reportKeyPrompt;
  }
  return text;
}

}  // namespace zelkamo
