#include "console/terminal/console_program.hpp"

#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <memory>
#include <new>
#include <optional>
#include <system_error>

#include "runtime/io/descriptor_io.hpp"
#include "console/terminal/byte_key_source.hpp"
#include "console/terminal/console_channels.hpp"
#include "console/terminal/curses_display.hpp"
#include "console/terminal/curses_terminal.hpp"
#include "console/terminal/program_end.hpp"
#include "console/terminal/signal_relay.hpp"
#include "console/terminal/terminal_console.hpp"
#include "console/terminal/terminal_key_source.hpp"
#include "console/terminal/termination_request.hpp"

namespace zelkamo {
namespace {

/// The largest grid the screen model can take in either direction.
constexpr int largestGridCount = 255;

/// Runs the dialogue to its end: its return, the end of the input, or a
/// run-time error and its report. Returns the report output for standard output.
std::string report(const RuntimeError& error, const ReportScreen& screen) {
  try {
    return reportRuntimeError(error, screen);
  } catch (const EndOfInput&) {
    // The terminal went away during the key prompt: there is nobody left to answer it.
  }
  return {};
}

std::string runDialogue(const Dialogue& dialogue, TextScreen& screen, Keyboard& keyboard, const ReportScreen& reportScreen) {
  try {
    dialogue(screen, keyboard);
  } catch (const RuntimeError& error) {
    return report(error, reportScreen);
  } catch (const std::bad_alloc&) {
    // Memory for the program's data could not be had: run-time error 7.
    return report(RuntimeError(runtimeErrors::outOfMemory, FailingOperation::allocation), reportScreen);
  } catch (const EndOfInput&) {
    // The input has ended: the program ends as after Esc.
  }
  return {};
}

/// The dialogue on the screen model alone, with keys from standard input: there is no terminal to show it.
int runOnModelAlone(const Dialogue& dialogue) {
  TextScreen screen;
  ByteKeySource keys(STDIN_FILENO, nullptr);
  Keyboard keyboard(keys);
  return endProgram(nullptr, runDialogue(dialogue, screen, keyboard, ReportScreen{}));
}

int runOnTerminal(const Dialogue& dialogue, const ConsoleChannels& channels) {
  // The relay comes first, so that curses finds the signals taken and installs no handlers of its own.
  std::optional<SignalRelay> signals;
  std::optional<CursesTerminal> terminal;
  try {
    signals.emplace();
    terminal.emplace(channels.terminal());
  } catch (const TerminalSetupFailure& failure) {
    signals.reset();
    return reportPlatformFailure(failure.what());
  } catch (const std::system_error& failure) {
    signals.reset();
    return reportPlatformFailure(failure.what());
  }

  CursesDisplay display(*terminal, *signals);
  const TerminalSize found = terminal->windowSize();
  TextScreen screen(std::min(found.columns, largestGridCount), std::min(found.rows, largestGridCount), 1, 1, &display);
  display.attach(screen);
  TerminalConsole console(*terminal, *signals, display);
  std::unique_ptr<KeySource> keys;
  if (channels.keysFromTerminal()) {
    keys = std::make_unique<TerminalKeySource>(channels.terminal(), &console);
  } else {
    keys = std::make_unique<ByteKeySource>(STDIN_FILENO, &console);
  }
  Keyboard keyboard(*keys);
  ReportScreen report;
  if (channels.outputToTerminal() && channels.keysFromTerminal()) report = {&screen, keys.get(), &console};

  std::string reportOutput;
  try {
    reportOutput = runDialogue(dialogue, screen, keyboard, report);
  } catch (const TerminationRequest& request) {
    terminal->restore();
    signals.reset();
    endBySignal(request.signalNumber);
  }
  return endProgram(&*terminal, reportOutput);
}

}  // namespace

int runConsoleProgram(const Dialogue& dialogue) {
  keepStandardStreamsOpen();
  std::setlocale(LC_ALL, "");
  // A closed pipe or a hung-up terminal makes a write fail, never ends the program.
  std::signal(SIGPIPE, SIG_IGN);
  const ConsoleChannels channels;
  if (channels.terminal() < 0) return runOnModelAlone(dialogue);
  return runOnTerminal(dialogue, channels);
}

}  // namespace zelkamo
