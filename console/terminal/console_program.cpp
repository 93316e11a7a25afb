#include "console/terminal/console_program.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <system_error>

#include "console/terminal/curses_display.hpp"
#include "console/terminal/curses_terminal.hpp"
#include "console/terminal/key_sources.hpp"
#include "console/terminal/program_end.hpp"
#include "console/terminal/signal_relay.hpp"
#include "console/terminal/terminal_channels.hpp"
#include "console/terminal/terminal_console.hpp"
#include "runtime/charset/user_charset.hpp"
#include "runtime/io/descriptor_io.hpp"

namespace zelkamo {
namespace {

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
int runOnModelAlone(const Dialogue& dialogue, const StartStreams& streams) {
  TextScreen screen;
  ByteKeySource keys(STDIN_FILENO, nullptr);
  Keyboard keyboard(keys);
  return endProgram(nullptr, runReportingErrors(dialogue, screen, keyboard, ReportTarget{}), streams);
}

/// The terminal taken over: the signal relay first, so that curses finds the
/// signals taken and installs no handlers of its own, then curses.
struct TakenTerminal {
  std::optional<SignalRelay> signals;
  std::optional<CursesTerminal> terminal;
};

/// Takes the terminal over; the reason (UTF-8) where it cannot be done.
std::optional<std::string> takeOver(TakenTerminal& taken, const TerminalChannels& channels,
                                    const UserCharset& charset) {
  try {
    taken.signals.emplace();
    taken.terminal.emplace(channels.terminal(),
                           channels.keysFromTerminal() ? KeyInput::FromTerminal : KeyInput::FromElsewhere, charset);
    return std::nullopt;
  } catch (const TerminalSetupFailure& failure) {
    taken.signals.reset();
    return failure.what();
  } catch (const std::system_error& failure) {
    taken.signals.reset();
    return failure.what();
  }
}

/// The keys typed at the terminal, or those of standard input where it is redirected.
std::unique_ptr<KeySource> keySourceOf(const TerminalChannels& channels, ConsoleService& console) {
  if (channels.keysFromTerminal()) return std::make_unique<TerminalKeySource>(channels.terminal(), &console);
  return std::make_unique<ByteKeySource>(STDIN_FILENO, &console);
}

/// Runs the dialogue on the screen model shown on the terminal, to its end or to Esc behind the notice.
DialogueEnd runShown(const Dialogue& dialogue, TakenTerminal& taken, const TerminalChannels& channels) {
  CursesDisplay display(*taken.terminal);
  // The model starts as large as the window, as far as a grid can be.
  const TerminalSize window = taken.terminal->windowSize();
  TextScreen screen(std::min(window.columns, largestGridCount), std::min(window.rows, largestGridCount), 1, 1,
                    &display);
  display.attach(screen);
  TerminalConsole console(*taken.terminal, *taken.signals, display);
  const std::unique_ptr<KeySource> keys = keySourceOf(channels, console);
  display.attachKeys(*keys);
  Keyboard keyboard(*keys);
  ReportTarget reportTarget;
  if (channels.outputToTerminal() && channels.keysFromTerminal()) reportTarget = {&screen, keys.get(), &console};
  try {
    return runReportingErrors(dialogue, screen, keyboard, reportTarget);
  } catch (const WindowTooSmall& tooSmall) {
    DialogueEnd end;
    end.windowTooSmall = tooSmall;
    return end;
  }
}

int runOnTerminal(const Dialogue& dialogue, const TerminalChannels& channels, const StartStreams& streams,
                  ConsoleOptions options) {
  TakenTerminal taken;
  if (const std::optional<std::string> failure = takeOver(taken, channels, streams.charset)) {
    return reportPlatformFailure(*failure, streams.charset);
  }
  if (!options.mouse) taken.terminal->leaveMouseToTerminal();
  return endProgram(&*taken.terminal, runShown(dialogue, taken, channels), streams);
}

bool isOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

}  // namespace

int runConsoleProgram(const Dialogue& dialogue, ConsoleOptions options) {
  const bool outputOpen = isOpen(STDOUT_FILENO);
  keepStandardStreamsOpen();
  std::setlocale(LC_ALL, "");
  const StartStreams streams{outputOpen, UserCharset::ofEnvironment()};
  // A closed pipe or a hung-up terminal makes a write fail, never ends the program.
  std::signal(SIGPIPE, SIG_IGN);
  const TerminalChannels channels;
  if (channels.terminal() < 0) return runOnModelAlone(dialogue, streams);
  return runOnTerminal(dialogue, channels, streams, options);
}

}  // namespace zelkamo
