#include "console/terminal/program_end.hpp"

#include <unistd.h>

#include <thread>

#include "runtime/charset/cp850.hpp"
#include "runtime/io/descriptor_io.hpp"

namespace zelkamo {
namespace {

constexpr int platformFailureExitCode = 1;

/// Waits for one new key after the prompt: keys typed before it do not count.
void takeAnswerKey(KeySource& keys) {
  std::this_thread::sleep_for(reportPause);
  keys.discardWaitingKeys();
  while (!keys.takeKey(true)) {
  }
}

}  // namespace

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

std::string reportRuntimeError(const RuntimeError& error, const ReportScreen& where) {
  if (where.screen == nullptr || where.keys == nullptr) {
    return utf8Of(runtimeReportLine(error.runtimeErrorNumber(), error.failingOperation())) + "\n";
  }
  where.screen->writePlainText(screenReportText(error.runtimeErrorNumber(), error.failingOperation(), true));
  if (where.service != nullptr) where.service->serviceConsole();
  takeAnswerKey(*where.keys);
  where.screen->writePlainText(consoleLineEnd);
  return {};
}

int endProgram(CursesTerminal* terminal, std::string_view reportOutput) {
  if (terminal != nullptr) terminal->restore();
  writeAll(STDOUT_FILENO, reportOutput);
  return 0;
}

int reportPlatformFailure(std::string_view cause) {
  writeAll(STDOUT_FILENO, utf8Of(platformFailures::initialisationFailed) + "\n");
  writeAll(STDERR_FILENO, std::string(cause) + "\n");
  return platformFailureExitCode;
}

}  // namespace zelkamo
