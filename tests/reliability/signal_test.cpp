// Requests to stop from outside while the real program starts, while it waits
// for a key at each of its four waiting places, while it works off keys typed ahead, or while it
// is blocked writing to a terminal that has stopped reading: it gives the
// terminal back and ends by the signal. Every other signal that ends a process
// by default does the same, and a terminal closed under it ends it at once. A
// signal ignored at start stays ignored. A request to pause hands the terminal
// back with the mouse modes off, and a pause from outside ends with the
// terminal taken again and the screen repainted.

#include <fcntl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <tuple>

#include "testkit/harness/private_modes.hpp"
#include "testkit/harness/terminal_emulator.hpp"
#include "testkit/screen_texts/menu_prompt.hpp"
#include "tests/reliability/zelkamo_session.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo::testing {
namespace {

using namespace std::chrono_literals;

struct StopSignal {
  int number;
  const char* name;
};

void PrintTo(const StopSignal& stop, std::ostream* out) { *out << stop.name; }

const StopSignal stopSignals[] = {{SIGTERM, "Sigterm"}, {SIGHUP, "Sighup"}, {SIGINT, "Sigint"}, {SIGQUIT, "Sigquit"}};

std::string nameOf(const std::tuple<StopSignal, WaitingPlace>& signalAndPlace) {
  return std::string(std::get<0>(signalAndPlace).name) + "At" + nameOf(std::get<1>(signalAndPlace));
}

class SignalWhileWaiting : public ::testing::TestWithParam<std::tuple<StopSignal, WaitingPlace>> {};

TEST_P(SignalWhileWaiting, RestoresTheTerminalAndEndsByTheSignal) {
  const auto& [stop, place] = GetParam();
  PtyTerminal terminal = startZelkamo();
  ASSERT_TRUE(reach(terminal, place));
  ASSERT_TRUE(terminal.alternateScreen());
  terminal.signal(stop.number);
  // The program ends by raising the signal again once the terminal is back.
  EXPECT_EQ(terminal.waitForExit(2s), 128 + stop.number) << terminal.screenText();
  EXPECT_TRUE(restoredTerminal(terminal));
}

INSTANTIATE_TEST_SUITE_P(Places, SignalWhileWaiting,
                         ::testing::Combine(::testing::ValuesIn(stopSignals), ::testing::ValuesIn(allWaitingPlaces())),
                         caseName);

class SignalWhileBusy : public ::testing::TestWithParam<StopSignal> {};

TEST_P(SignalWhileBusy, EndsWithoutWorkingOffTheKeysTypedAhead) {
  PtyTerminal terminal = startZelkamo();
  ASSERT_TRUE(reach(terminal, WaitingPlace::ValueField));
  // Seconds of work: every key redraws the field.
  terminal.send(std::string(8000, '1'));
  terminal.signal(GetParam().number);
  EXPECT_EQ(terminal.waitForExit(1s), 128 + GetParam().number);
  EXPECT_TRUE(restoredTerminal(terminal));
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalWhileBusy, ::testing::ValuesIn(stopSignals), caseName);

TEST(SignalWhileTheTerminalStopsReading, EndsPromptlyWithTheModesRestored) {
  PtyTerminal terminal = startZelkamo();
  ASSERT_TRUE(reach(terminal, WaitingPlace::Menu));
  // Every change of the window's size repaints all cells. Nobody reads them:
  // the terminal's buffers fill up and the program blocks in a write.
  for (int repaint = 0; repaint < 60; ++repaint) {
    terminal.resize(repaint % 2 == 0 ? 81 : 80, 50);
    std::this_thread::sleep_for(20ms);
  }
  ASSERT_GE(terminal.unreadOutput(), 4000U) << "the repaints did not fill the terminal";
  terminal.signal(SIGTERM);
  EXPECT_EQ(terminal.waitForExitWithoutReading(2s), 128 + SIGTERM) << "still blocked writing to the terminal";
  // The screen's bytes may be lost in the full buffer; the modes need none.
  EXPECT_TRUE(restoredModes(terminal));
}

/// The signals besides the four above whose default action ends the process.
const StopSignal otherDeadlySignals[] = {{SIGUSR1, "Sigusr1"},
                                         {SIGUSR2, "Sigusr2"},
                                         {SIGALRM, "Sigalrm"},
                                         {SIGXCPU, "Sigxcpu"},
                                         {SIGXFSZ, "Sigxfsz"},
                                         {SIGVTALRM, "Sigvtalrm"},
                                         {SIGPROF, "Sigprof"},
                                         {SIGSYS, "Sigsys"},
                                         {SIGTRAP, "Sigtrap"},
                                         {SIGPWR, "Sigpwr"},
                                         {SIGSTKFLT, "Sigstkflt"},
                                         {SIGIO, "Sigio"},
                                         // The real-time signals at the top of the range belong to the tools that run
                                         // these tests too (valgrind takes the last, qemu-user several): one from the
                                         // middle of the range stands in for them.
                                         {SIGRTMIN, "Sigrtmin"},
                                         {SIGRTMIN + 8, "SigrtminPlusEight"}};

class DeadlySignal : public ::testing::TestWithParam<StopSignal> {
 protected:
  // Several of them dump core by default; the test looks at the terminal, not at a core file.
  static void SetUpTestSuite() {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
  }
};

TEST_P(DeadlySignal, RestoresTheTerminalThenEndsTheProgram) {
  PtyTerminal terminal = startZelkamo();
  ASSERT_TRUE(reach(terminal, WaitingPlace::Menu));
  terminal.signal(GetParam().number);
  EXPECT_EQ(terminal.waitForExit(2s), 128 + GetParam().number);
  EXPECT_TRUE(restoredTerminal(terminal));
}

INSTANTIATE_TEST_SUITE_P(Signals, DeadlySignal, ::testing::ValuesIn(otherDeadlySignals), caseName);

// The terminal rescue knows its bytes before curses writes its first one: a
// signal at any moment of the start leaves the terminal as it was found.
TEST(SignalDuringTheStart, LeavesTheTerminalAsFoundAtEveryMoment) {
  constexpr int starts = 120;
  constexpr auto step = 100us;
  for (int start = 0; start < starts; ++start) {
    PtyTerminal terminal = startZelkamo();
    std::this_thread::sleep_for(step * start);
    terminal.signal(SIGTERM);
    const std::optional<int> status = terminal.waitForExit(2s);
    ASSERT_EQ(status, 128 + SIGTERM) << "start " << start;
    ASSERT_TRUE(restoredTerminal(terminal)) << "signal " << (step * start).count() << " µs after the start";
  }
}

class TerminalClosedWhileWaiting : public ::testing::TestWithParam<WaitingPlace> {};

TEST_P(TerminalClosedWhileWaiting, EndsTheProgramWithinASecond) {
  PtyTerminal terminal = startZelkamo();
  ASSERT_TRUE(reach(terminal, GetParam()));
  terminal.closeTerminal();
  const std::optional<int> exitCode = terminal.waitForExit(1s);
  ASSERT_TRUE(exitCode.has_value()) << "still running a second after its terminal went away";
  // The hang-up ends it by SIGHUP, or the end of the input ends it as Esc does: never a crash.
  EXPECT_TRUE(*exitCode == 128 + SIGHUP || *exitCode == 0) << "exit code " << *exitCode;
}

INSTANTIATE_TEST_SUITE_P(Places, TerminalClosedWhileWaiting, ::testing::ValuesIn(allWaitingPlaces()), caseName);

class SignalIgnoredAtStart : public ::testing::TestWithParam<StopSignal> {};

// A signal that whoever started the program ignores (as nohup does) stays
// ignored for the whole run: the program keeps going and ends as ever.
TEST_P(SignalIgnoredAtStart, StaysIgnored) {
  const int number = GetParam().number;
  PtyTerminal terminal({"/bin/sh", "-c", "trap '' " + std::to_string(number) + "; exec \"$0\"", zelkamoPath()},
                       PtyTerminal::Options{});
  ASSERT_TRUE(reach(terminal, WaitingPlace::Menu));
  terminal.signal(number);
  EXPECT_FALSE(terminal.waitForExit(500ms).has_value()) << "ended by an ignored signal";
  EXPECT_EQ(leaveWithEscape(terminal), 0);
  EXPECT_TRUE(restoredTerminal(terminal));
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalIgnoredAtStart,
                         ::testing::Values(StopSignal{SIGHUP, "Sighup"}, StopSignal{SIGINT, "Sigint"}), caseName);

/// Whether the program handed the terminal back after `from` with the mouse
/// modes off: whether its output, read by an emulator, has a moment after it
/// left its screen and before it took it again with the shell's screen shown,
/// mouse reporting off and alternate scrolling (which the emulator does not know) off.
::testing::AssertionResult handedBackWithTheMouseOff(const std::string& output, std::size_t from) {
  const std::size_t left = output.find("\x1b[?1049l", from);
  const std::size_t taken = left == std::string::npos ? left : output.find("\x1b[?1049h", left);
  if (taken == std::string::npos) return ::testing::AssertionFailure() << "the screen was not left and taken again";
  constexpr std::string_view scrollingOn = "\x1b[?1007h";
  constexpr std::string_view scrollingOff = "\x1b[?1007l";
  const std::string before = output.substr(0, left);
  bool scrolling = privateModeOn(before, 1007);
  TerminalEmulator emulator(24, 80, [](std::string_view) {});
  emulator.feed(before);
  for (std::size_t at = left; at < taken; ++at) {
    emulator.feed(output.substr(at, 1));
    const std::string_view written = std::string_view(output).substr(0, at + 1);
    if (written.ends_with(scrollingOn)) scrolling = true;
    if (written.ends_with(scrollingOff)) scrolling = false;
    if (!emulator.alternateScreen() && !emulator.mouseReporting() && !scrolling) {
      return ::testing::AssertionSuccess();
    }
  }
  return ::testing::AssertionFailure() << "the shell's screen was shown with a mouse mode on";
}

// Ctrl+Z is an ordinary key in the program, but `kill -TSTP` still pauses it.
// Where the kernel does not stop it (as here, with no job control above it),
// it goes on at once: the screen is left, then taken and repainted.
TEST(StopRequest, HandsTheTerminalBackWithTheMouseModesOff) {
  // At 80x24 both modes are on in the menu: reporting for the clicks, alternate scrolling for the band.
  PtyTerminal::Options options;
  options.rows = 24;
  options.honourResizeRequests = false;
  PtyTerminal terminal = startZelkamo(options);
  ASSERT_TRUE(terminal.waitForText(menuPromptEnd)) << terminal.screenText();
  terminal.settle();
  ASSERT_TRUE(terminal.mouseReporting() && terminal.alternateScrolling());
  const std::size_t before = terminal.output().size();
  terminal.signal(SIGTSTP);
  ASSERT_TRUE(terminal.waitUntil([before](const PtyTerminal& shown) {
    return shown.output().find("\x1b[?1049h", before) != std::string::npos && shown.mouseReporting();
  })) << "the screen is not taken again";
  EXPECT_TRUE(handedBackWithTheMouseOff(terminal.output(), before));
  EXPECT_EQ(leaveWithEscape(terminal), 0);
  EXPECT_TRUE(restoredTerminal(terminal));
}

/// Waits until the kernel has stopped the process.
bool waitUntilStopped(pid_t pid) {
  for (int tries = 0; tries < 500; ++tries) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    // pid, (name), state: the name holds no blank here.
    if (stat >> field >> field >> field && field == "T") return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

// Stopped by SIGSTOP, which it cannot catch, while another program uses the
// terminal: continued, it takes the terminal into key mode again and paints every cell anew.
TEST(StoppedAndContinuedFromOutside, TakesTheTerminalAgainAndRepaintsEveryCell) {
  PtyTerminal terminal = startZelkamo();
  ASSERT_TRUE(reach(terminal, WaitingPlace::Menu));
  terminal.settle();
  const std::vector<ScreenCell> menu = gridCells(terminal);
  terminal.signal(SIGSTOP);
  ASSERT_TRUE(waitUntilStopped(terminal.pid()));
  {
    // Meanwhile a shell clears the screen and puts line editing and echo back.
    const int other = ::open(("/proc/" + std::to_string(terminal.pid()) + "/fd/0").c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(other, 0);
    termios modes{};
    ASSERT_EQ(::tcgetattr(other, &modes), 0);
    modes.c_lflag |= ECHO | ICANON;
    ::tcsetattr(other, TCSANOW, &modes);
    ASSERT_EQ(::write(other, "\x1b[H\x1b[2J", 7), 7);
    ::close(other);
  }
  ASSERT_TRUE(terminal.waitUntil([](const PtyTerminal& shown) { return !showsTitle(shown); }));
  terminal.signal(SIGCONT);
  EXPECT_TRUE(terminal.waitUntil([&menu](const PtyTerminal& shown) { return gridCells(shown) == menu; }))
      << terminal.screenText();
  EXPECT_EQ(terminal.modes().c_lflag & (ECHO | ICANON), 0U) << "not in key mode again";
  EXPECT_EQ(leaveWithEscape(terminal), 0);
  EXPECT_TRUE(restoredTerminal(terminal));
}

}  // namespace
}  // namespace zelkamo::testing
