#include "console/terminal/console_program.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <memory>
#include <new>
#include <optional>
#include <system_error>

#include "console/terminal/curses_display.hpp"
#include "console/terminal/curses_terminal.hpp"
#include "console/terminal/key_sources.hpp"
#include "console/terminal/program_end.hpp"
#include "console/terminal/signal_relay.hpp"
#include "console/terminal/terminal_channels.hpp"
#include "console/terminal/terminal_console.hpp"
#include "runtime/io/descriptor_io.hpp"

namespace zelkamo {
namespace {

/// The largest grid the screen model can take in either direction.
constexpr int largestGridCount = 255;

/// Reports a run-time error at `where`: the dialogue's end, with the report
/// output still to be written (none once the terminal has gone away during the
/// key prompt, as nobody is left to read it).
DialogueEnd report(const RuntimeError& error, const ReportTarget& where) {
  try {
    return {true, reportRuntimeError(error, where), std::nullopt};
  } catch (const EndOfInput&) {
    // The terminal went away during the key prompt: there is nobody left to answer it.
  } catch (const WindowTooSmall& tooSmall) {
    // Esc behind the notice during the key prompt: the report on the screen
    // was hidden, and goes where an unseen one goes once the terminal is back.
    return {true, unseenReportOutput(error), tooSmall};
  }
  return {true, {}, std::nullopt};
}

/// Runs the dialogue to its end: its return, the end of the input, or a
/// run-time error and its report.
DialogueEnd runReportingErrors(const Dialogue& dialogue, TextScreen& screen, Keyboard& keyboard,
                               const ReportTarget& where) {
  try {
    dialogue(screen, keyboard);
  } catch (const RuntimeError& error) {
    return report(error, where);
  } catch (const std::bad_alloc&) {
    // Memory for the program's data could not be had: run-time error 7.
    return report(RuntimeError(runtimeErrors::outOfMemory, FailingOperation::Allocation), where);
  } catch (const EndOfInput&) {
    // The input has ended: the program ends as after Esc.
  }
  return {};
}

/// The dialogue on the screen model alone, with keys from standard input: there is no terminal to show it.
int runOnModelAlone(const Dialogue& dialogue, StartStreams streams) {
  TextScreen screen;
  ByteKeySource keys(STDIN_FILENO, nullptr);
  Keyboard keyboard(keys);
  return endProgram(nullptr, runReportingErrors(dialogue, screen, keyboard, ReportTarget{}), streams);
}

int runOnTerminal(const Dialogue& dialogue, const TerminalChannels& channels, StartStreams streams,
                  ConsoleOptions options) {
  // The relay comes first, so that curses finds the signals taken and installs no handlers of its own.
  std::optional<SignalRelay> signals;
  std::optional<CursesTerminal> terminal;
  try {
    signals.emplace();
    terminal.emplace(channels.terminal(),
                     channels.keysFromTerminal() ? KeyInput::FromTerminal : KeyInput::FromElsewhere);
  } catch (const TerminalSetupFailure& failure) {
    signals.reset();
    return reportPlatformFailure(failure.what());
  } catch (const std::system_error& failure) {
    signals.reset();
    return reportPlatformFailure(failure.what());
  }
  if (!options.mouse) terminal->leaveMouseToTerminal();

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
  display.attachKeys(*keys);
  Keyboard keyboard(*keys);
  ReportTarget reportTarget;
  if (channels.outputToTerminal() && channels.keysFromTerminal()) reportTarget = {&screen, keys.get(), &console};

  DialogueEnd end;
  try {
    end = runReportingErrors(dialogue, screen, keyboard, reportTarget);
  } catch (const WindowTooSmall& tooSmall) {
    end.windowTooSmall = tooSmall;
  }
  return endProgram(&*terminal, end, streams);
}

bool isOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

}  // namespace

int runConsoleProgram(const Dialogue& dialogue, ConsoleOptions options) {
  const StartStreams streams{isOpen(STDOUT_FILENO)};
  keepStandardStreamsOpen();
  std::setlocale(LC_ALL, "");
  // A closed pipe or a hung-up terminal makes a write fail, never ends the program.
  std::signal(SIGPIPE, SIG_IGN);
  const TerminalChannels channels;
  if (channels.terminal() < 0) return runOnModelAlone(dialogue, streams);
  return runOnTerminal(dialogue, channels, streams, options);
}

}  // namespace zelkamo
