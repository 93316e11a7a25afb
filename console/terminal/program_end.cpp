/*
 * Turns the outcome of a run into what the user reads and the exit code. A run-time error is
 * either shown on the screen and answered with a key, or returned as text, which has to travel in
 * DialogueEnd's reportOutput to endProgram to be written. Screen text stays in code page 850,
 * while text for the standard streams is built as UTF-8 and converted to the user's character set
 * just before writing.
 */
#include "console/terminal/program_end.hpp"

#include <unistd.h>

#include <thread>

#include "runtime/charset/cp850.hpp"
#include "runtime/io/descriptor_io.hpp"

namespace zelkamo {
namespace {

constexpr int failureExitCode = 1;

/// Waits for one new key after the prompt: keys typed before it do not count.
void takeAnswerKey(KeySource& keys) {
  std::this_thread::sleep_for(reportPause);
  // Dropped after the pause, not before it, so a key struck during those 150 ms does not answer
  // the prompt either.
  keys.discardWaitingKeys();
  // An empty result just asks again; the end of the input leaves the loop as the exception
  // EndOfInput.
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

std::string reportRuntimeError(const RuntimeError& error, const ReportTarget& where) {
  const bool seen = where.screen != nullptr && where.keys != nullptr &&
                    (where.service == nullptr || where.service->showsScreen());
  // A report nobody can see cannot be answered: it waits for the end instead.
  if (!seen) return unseenReportOutput(error);
  where.screen->writePlainText(screenReportText(error.runtimeErrorNumber(), error.failingOperation(), true));
  // The key wait shows the screen only once takeKey runs, which is after the pause; without this
  // call the prompt would stay undrawn until then.
  if (where.service != nullptr) where.service->showScreen(false);
  takeAnswerKey(*where.keys);
  where.screen->writePlainText(consoleLineEnd);
  return {};
}

std::string unseenReportOutput(const RuntimeError& error) {
  return utf8Of(runtimeReportLine(error.runtimeErrorNumber(), error.failingOperation())) + "\n";
}

int endProgram(CursesTerminal* terminal, const DialogueEnd& end, const StartStreams& streams) {
  // Comes before any write, so that the messages land on the shell's screen and not on the one
  // being left.
  if (terminal != nullptr) terminal->restore();
  const std::string report = streams.charset.fromUtf8(end.reportOutput);
  // Standard error gets the report when standard output was closed at the start, in which case no
  // write to it is tried, or when that write fails.
  if (!report.empty() && !(streams.outputOpen && writeAll(STDOUT_FILENO, report))) writeAll(STDERR_FILENO, report);
  if (const auto& tooSmall = end.windowTooSmall) {
    writeAll(STDERR_FILENO, streams.charset.fromUtf8("zelkamo: Das Fenster ist mit " + sizeText(tooSmall->window) +
                                                     " Zeichen zu klein, nötig sind mindestens " +
                                                     sizeText(tooSmall->needed) + ".\n"));
  }
  // A report alone does not make the exit code 1; the runtimeError flag must be set as well.
  return end.runtimeError || end.windowTooSmall ? failureExitCode : 0;
}

int reportPlatformFailure(std::string_view cause, const UserCharset& charset) {
  writeAll(STDOUT_FILENO, charset.fromUtf8(utf8Of(platformFailures::initialisationFailed) + "\n"));
  writeAll(STDERR_FILENO, charset.fromUtf8(std::string(cause) + "\n"));
  return failureExitCode;
}

}  // namespace zelkamo
