// Start and end on a real terminal: the terminal put back on every way out,
// the run-time error report with its key prompt, redirections, terminals that
// cannot be used, and the window size request.

#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

#include "tests/console/terminal/demo_terminal.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/temporary_file.hpp"
#include "tests/support/terminal_given_back.hpp"

namespace zelkamo::testing {
namespace {

using namespace std::chrono_literals;

const std::string divisionReport = "Division durch Null in Modul ZELKAMO  an Adresse 0A00:0004";
const std::string keyPrompt = "Beliebige Taste zum Fortsetzen drücken";

void expectShown(PtyTerminal& terminal, const std::string& text) {
  ASSERT_TRUE(terminal.waitForText(text)) << "never shown: " << text << "\n" << terminal.screenText();
}

/// Answers the key prompt, once its pause (in which keys are still thrown away) is over.
void answerKeyPrompt(PtyTerminal& terminal) {
  EXPECT_EQ(terminal.waitForExit(300ms), std::nullopt) << "the prompt waits for a key";
  terminal.send("x");
}

struct WayOut {
  const char* name;
  std::vector<std::string> arguments;
  const char* shownFirst;
  std::function<void(PtyTerminal&)> leave;  ///< empty: the program leaves by itself
  int exitCode;
};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

class TerminalRestored : public ::testing::TestWithParam<WayOut> {};

TEST_P(TerminalRestored, AsItWasFound) {
  const WayOut& way = GetParam();
  PtyTerminal terminal = startDemo(way.arguments);
  if (way.leave) {
    expectShown(terminal, way.shownFirst);
    ASSERT_TRUE(terminal.alternateScreen()) << "the program draws on a screen of its own";
    way.leave(terminal);
  }
  EXPECT_EQ(terminal.waitForExit(), way.exitCode);
  EXPECT_NE(terminal.output().find(way.shownFirst), std::string::npos) << "the program never drew its screen";
  EXPECT_TRUE(restoredTerminal(terminal));
}

std::function<void(PtyTerminal&)> sendSignal(int signalNumber) {
  return [signalNumber](PtyTerminal& terminal) { terminal.signal(signalNumber); };
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, TerminalRestored,
    ::testing::Values(WayOut{"Esc", {"wait"}, "Warte", [](PtyTerminal& terminal) { terminal.send("\x1b"); }, 0},
                      WayOut{"RuntimeErrorAndKey", {"error", "11"}, "Beliebige", answerKeyPrompt, 1},
                      WayOut{"Sigterm", {"wait"}, "Warte", sendSignal(SIGTERM), 128 + SIGTERM},
                      WayOut{"Sighup", {"wait"}, "Warte", sendSignal(SIGHUP), 128 + SIGHUP},
                      WayOut{"Sigint", {"wait"}, "Warte", sendSignal(SIGINT), 128 + SIGINT},
                      WayOut{"Sigquit", {"wait"}, "Warte", sendSignal(SIGQUIT), 128 + SIGQUIT},
                      // The report's key prompt waits outside the dialogue, and so does its signal handling.
                      WayOut{"SigtermAtTheReport", {"error", "11"}, "Beliebige", sendSignal(SIGTERM), 128 + SIGTERM},
                      WayOut{"SighupAtTheReport", {"error", "11"}, "Beliebige", sendSignal(SIGHUP), 128 + SIGHUP},
                      WayOut{"SigintAtTheReport", {"error", "11"}, "Beliebige", sendSignal(SIGINT), 128 + SIGINT},
                      WayOut{"SigquitAtTheReport", {"error", "11"}, "Beliebige", sendSignal(SIGQUIT), 128 + SIGQUIT},
                      WayOut{"Segfault", {"crash", std::to_string(SIGSEGV)}, "Absturz", {}, 128 + SIGSEGV},
                      WayOut{"Abort", {"crash", std::to_string(SIGABRT)}, "Absturz", {}, 128 + SIGABRT}),
    caseName);

TEST(RuntimeErrorReport, StandsBelowTheCursorAndWaitsForAKey) {
  PtyTerminal terminal = startDemo({"error", "11"});
  expectShown(terminal, keyPrompt);
  EXPECT_EQ(terminal.rowText(10).substr(0, 7), "Wert: 0");
  EXPECT_EQ(terminal.rowText(11), divisionReport + std::string(80 - divisionReport.size(), ' '));
  EXPECT_EQ(terminal.rowText(12), std::string(80, ' '));
  EXPECT_EQ(terminal.rowText(13).substr(0, 39), keyPrompt);
  answerKeyPrompt(terminal);
  EXPECT_EQ(terminal.waitForExit(), 1);
}

TEST(RuntimeErrorReport, ReportsMemoryExhaustionAsErrorSeven) {
  PtyTerminal terminal = startDemo({"memory"});
  expectShown(terminal, keyPrompt);
  const std::string report = "Speicherkapazität reicht nicht aus in Modul ZELKAMO  an Adresse 0D00:0001";
  EXPECT_EQ(terminal.rowText(11).substr(0, report.size()), report);
  answerKeyPrompt(terminal);
  EXPECT_EQ(terminal.waitForExit(), 1);
  EXPECT_TRUE(restoredTerminal(terminal));
}

TEST(RuntimeErrorReport, ThrowsAwayKeysTypedBeforeThePrompt) {
  PtyTerminal terminal = startDemo({"typeahead", "11"});
  expectShown(terminal, "Wert: 0");
  terminal.send("a");
  expectShown(terminal, keyPrompt);
  answerKeyPrompt(terminal);
  EXPECT_EQ(terminal.waitForExit(), 1);
}

TEST(RuntimeErrorReport, GoesToRedirectedOutputWithoutAKeyPrompt) {
  TemporaryFile output;
  PtyTerminal::Options options;
  options.standardOutput = output.path();
  PtyTerminal terminal = startDemo({"error", "11"}, options);
  EXPECT_EQ(terminal.waitForExit(), 1);
  EXPECT_EQ(output.content(), divisionReport + "\n");
  EXPECT_EQ(terminal.output().find("Beliebige"), std::string::npos);
  EXPECT_TRUE(restoredTerminal(terminal));
}

TEST(RuntimeErrorReport, FollowsTheRestoreWhenTheInputIsRedirected) {
  TemporaryFile input;
  PtyTerminal::Options options;
  options.standardInput = input.path();
  PtyTerminal terminal = startDemo({"error", "11"}, options);
  EXPECT_EQ(terminal.waitForExit(), 1);
  EXPECT_TRUE(restoredTerminal(terminal));
  // Without a key to answer a prompt the report would vanish with the program's screen.
  EXPECT_NE(terminal.screenText().find(divisionReport), std::string::npos) << terminal.screenText();
  EXPECT_EQ(terminal.output().find("Beliebige"), std::string::npos);
}

/// The demo started by a shell that first points its standard output elsewhere.
PtyTerminal startDemoWithOutput(const std::string& redirection, const std::vector<std::string>& arguments,
                                PtyTerminal::Options options = PtyTerminal::Options{}) {
  std::vector<std::string> argv{"/bin/sh", "-c", "exec \"$0\" \"$@\" " + redirection, ZELKAMO_CONSOLE_DEMO};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return PtyTerminal(std::move(argv), std::move(options));
}

class ReportToAnOutputThatTakesNothing : public ::testing::TestWithParam<const char*> {};

// A closed output becomes /dev/null; /dev/full refuses every write. Either way
// the report is not seen there, so no key prompt may wait for an answer to it,
// and the report stands on the terminal once the program has put it back.
TEST_P(ReportToAnOutputThatTakesNothing, EndsWithoutAKeyPromptAndLeavesTheReportOnTheTerminal) {
  PtyTerminal terminal = startDemoWithOutput(GetParam(), {"error", "11"});
  EXPECT_EQ(terminal.waitForExit(3s), 1) << "no key is typed: " << terminal.screenText();
  EXPECT_EQ(terminal.output().find("Beliebige"), std::string::npos) << "a key prompt";
  EXPECT_TRUE(restoredTerminal(terminal));
  EXPECT_NE(terminal.screenText().find(divisionReport), std::string::npos) << terminal.screenText();
}

INSTANTIATE_TEST_SUITE_P(Outputs, ReportToAnOutputThatTakesNothing, ::testing::Values(">&-", ">/dev/full"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           return std::string(param.param[1] == '&' ? "Closed" : "Full");
                         });

// A pipe that nobody reads (its reader gone) refuses the report as /dev/full
// does; SIGPIPE must not end the program before the report is on the terminal.
TEST(ReportToAPipeThatNobodyReads, EndsWithoutAKeyPromptAndLeavesTheReportOnTheTerminal) {
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  ::close(pipeEnds[0]);
  PtyTerminal terminal = startDemoWithOutput(">&" + std::to_string(pipeEnds[1]), {"error", "11"});
  ::close(pipeEnds[1]);
  EXPECT_EQ(terminal.waitForExit(3s), 1) << "no key is typed: " << terminal.screenText();
  EXPECT_EQ(terminal.output().find("Beliebige"), std::string::npos) << "a key prompt";
  EXPECT_TRUE(restoredTerminal(terminal));
  EXPECT_NE(terminal.screenText().find(divisionReport), std::string::npos) << terminal.screenText();
}

/// How a report comes to reach nobody on the screen.
enum class Unshown {
  WindowTooSmall,  ///< too small for any view from the start: the notice shows instead
  OutputRefuses,   ///< standard output takes nothing
  HiddenAtPrompt,  ///< shown, then the window shrinks below any view and Esc ends the program behind the notice
};

struct UnshownReport {
  const char* name;
  const char* redirection;  ///< of the demo's standard output, for the shell that starts it
  Unshown how;
};

void PrintTo(const UnshownReport& report, std::ostream* out) { *out << report.name; }

class ReportNotShownWhole : public ::testing::TestWithParam<UnshownReport> {};

// A report on a window too small to show it, with an output that takes
// nothing, or hidden behind the notice when the program ends there, reaches
// nobody where it is written: nobody could answer a key prompt, and the report
// is written again on the terminal once it is back.
// (Keys behind the notice are discarded, so there the error comes unasked.)
TEST_P(ReportNotShownWhole, StandsOnTheTerminalOnceItIsBack) {
  const Unshown how = GetParam().how;
  PtyTerminal::Options options;
  if (how == Unshown::WindowTooSmall) {
    options.columns = 60;
    options.rows = 20;
    options.honourResizeRequests = false;
  }
  PtyTerminal terminal = startDemoWithOutput(GetParam().redirection,
                                             {how == Unshown::OutputRefuses ? "keyerror" : "error", "11"}, options);
  if (how == Unshown::OutputRefuses) {
    expectShown(terminal, "Wert: 0");
    terminal.send("x");
  }
  if (how == Unshown::HiddenAtPrompt) {
    expectShown(terminal, keyPrompt);
    terminal.resize(60, 20);
    expectShown(terminal, "Esc beendet Zelkamo");
    terminal.send("\x1b");
  }
  EXPECT_EQ(terminal.waitForExit(3s), 1) << terminal.screenText();
  EXPECT_TRUE(restoredTerminal(terminal));
  EXPECT_NE(terminal.screenText().find(divisionReport), std::string::npos) << terminal.screenText();
  if (how == Unshown::HiddenAtPrompt) {
    EXPECT_NE(terminal.output().find("nötig sind mindestens 80 x 20."), std::string::npos)
        << "Esc behind the notice says why it ended:\n"
        << terminal.screenText();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ReportNotShownWhole,
    ::testing::Values(UnshownReport{"OnAWindowTooSmall", "", Unshown::WindowTooSmall},
                      UnshownReport{"WithTheOutputFull", ">/dev/full", Unshown::OutputRefuses},
                      UnshownReport{"WithTheOutputFullOnAWindowTooSmall", ">/dev/full", Unshown::WindowTooSmall},
                      UnshownReport{"HiddenByTheNoticeAtTheKeyPrompt", "", Unshown::HiddenAtPrompt}),
    caseName);

TEST(RedirectedInput, EndsTheProgramAtItsEnd) {
  TemporaryFile input("12");
  PtyTerminal::Options options;
  options.standardInput = input.path();
  PtyTerminal terminal = startDemo({"keys"}, options);
  EXPECT_EQ(terminal.waitForExit(), 0);
  EXPECT_TRUE(restoredTerminal(terminal));
}

TEST(HangUp, EndsTheProgram) {
  PtyTerminal terminal = startDemo({"keys"});
  expectShown(terminal, "Tasten:");
  terminal.closeTerminal();
  const auto exitCode = terminal.waitForExit(3s);
  ASSERT_TRUE(exitCode.has_value()) << "still running after the terminal went away";
  EXPECT_TRUE(*exitCode == 0 || *exitCode == 128 + SIGHUP) << *exitCode;
}

TEST(StopSignal, HandsTheTerminalBackAndTakesItAgain) {
  PtyTerminal terminal = startDemo({"wait"});
  expectShown(terminal, "Warte");
  const std::size_t before = terminal.output().size();
  terminal.signal(SIGTSTP);
  // Where the kernel does not stop the process (as here, with no job control
  // above it), it goes on at once: the screen is left, then taken and repainted.
  ASSERT_TRUE(terminal.waitUntil([before](const PtyTerminal& shown) {
    return shown.output().find("\x1b[?1049l", before) != std::string::npos && shown.alternateScreen() &&
           shown.rowText(1).substr(0, 5) == "Warte";
  })) << terminal.screenText();
  EXPECT_EQ(terminal.modes().c_lflag & (ECHO | ICANON | ISIG), 0U) << "key mode again";
  terminal.send("x");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

struct UnusableTerminal {
  const char* name;
  std::string term;
};

void PrintTo(const UnusableTerminal& terminal, std::ostream* out) { *out << "TERM=" << terminal.term; }

class UnusableTerminals : public ::testing::TestWithParam<UnusableTerminal> {};

TEST_P(UnusableTerminals, ReportThePlatformFailureAndLeaveTheTerminalAlone) {
  PtyTerminal::Options options;
  options.term = GetParam().term;
  PtyTerminal terminal = startDemo({"wait"}, options);
  EXPECT_EQ(terminal.waitForExit(), 1) << "a program that could not run must not report success";
  EXPECT_NE(terminal.output().find("Fehler während der Laufzeitinitialisierung"), std::string::npos)
      << terminal.output();
  EXPECT_EQ(terminal.output().find('\x1b'), std::string::npos) << "nothing may be sent to the terminal";
  EXPECT_TRUE(restoredTerminal(terminal));
}

INSTANTIATE_TEST_SUITE_P(Terminals, UnusableTerminals,
                         ::testing::Values(UnusableTerminal{"Dumb", "dumb"}, UnusableTerminal{"Unset", ""},
                                           UnusableTerminal{"Unknown", "zelkamo-no-such-terminal"}),
                         caseName);

TEST(WindowSizeRequest, GrowsASmallWindowAndAsksForItsSizeBack) {
  PtyTerminal::Options options;
  options.rows = 24;
  PtyTerminal terminal = startDemo({"wait"}, options);
  expectShown(terminal, "Warte");
  EXPECT_EQ(terminal.rows(), 50);
  terminal.send("x");
  EXPECT_EQ(terminal.waitForExit(), 0);
  EXPECT_EQ(terminal.rows(), 24);
  EXPECT_EQ(terminal.columns(), 80);
}

TEST(WindowSizeRequest, WaitsWithANoticeUntilTheWindowIsLargeEnough) {
  PtyTerminal::Options options;
  options.columns = 60;
  options.rows = 24;
  options.honourResizeRequests = false;
  PtyTerminal terminal = startDemo({"wait"}, options);
  expectShown(terminal, "Fenster zu klein");
  EXPECT_EQ(terminal.output().find("Warte"), std::string::npos) << "drawn before the window was large enough";
  terminal.resize(80, 50);
  expectShown(terminal, "Warte");
  terminal.send("x");
  EXPECT_EQ(terminal.waitForExit(), 0);
  EXPECT_TRUE(restoredTerminal(terminal));
}

}  // namespace
}  // namespace zelkamo::testing
