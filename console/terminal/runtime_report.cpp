/*
 * Assembles the run-time error report as one string around the line that runtimeReportLine
 * supplies.
 */
#include "console/terminal/runtime_report.hpp"

namespace zelkamo {

std::string screenReportText(int runtimeErrorNumber, FailingOperation where, bool withKeyPrompt) {
  std::string text(consoleLineEnd);
  text += runtimeReportLine(runtimeErrorNumber, where);
  text += consoleLineEnd;
  if (withKeyPrompt) {
    // Together with the line end before it, this leaves an empty row above the prompt.
    text += consoleLineEnd;
    text += reportKeyPrompt;
  }
  return text;
}

}  // namespace zelkamo
