// Requests to stop from outside while the real program waits for a key at each
// of its four waiting places, or while it works off keys typed ahead: it gives
// the terminal back and ends by the signal; and a terminal closed under it
// ends it at once.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <tuple>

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
  ASSERT_TRUE(reach(terminal, WaitingPlace::valueField));
  // Seconds of work: every key redraws the field.
  terminal.send(std::string(8000, '1'));
  terminal.signal(GetParam().number);
  EXPECT_EQ(terminal.waitForExit(1s), 128 + GetParam().number);
  EXPECT_TRUE(restoredTerminal(terminal));
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalWhileBusy, ::testing::ValuesIn(stopSignals), caseName);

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

}  // namespace
}  // namespace zelkamo::testing
