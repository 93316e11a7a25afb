// The real program with standard streams that are not its terminal: input
// from a file ends it at the file's end, output to a file takes the run-time
// error report in UTF-8 with no key prompt, and closed streams neither hang
// nor crash it. The dialogue itself always runs on the terminal. A report that
// cannot be shown whole on the screen, nor written to the output, is written
// on the terminal once it is back.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/reliability/case_name.hpp"
#include "tests/reliability/temporary_file.hpp"
#include "tests/reliability/zelkamo_session.hpp"

namespace zelkamo::testing {
namespace {

using namespace std::chrono_literals;

const std::string divisionReport = "Division durch Null in Modul ZELKAMO  an Adresse ";

struct RedirectedInput {
  const char* name;
  std::string content;                 ///< what the file holds
  std::optional<std::string> path;     ///< another file to read instead of one with `content`
  std::string shownOnTheWay;           ///< what the program has drawn before its end
};

void PrintTo(const RedirectedInput& input, std::ostream* out) { *out << input.name; }

class InputFromAFile : public ::testing::TestWithParam<RedirectedInput> {};

TEST_P(InputFromAFile, EndsTheProgramAtItsEndWithoutWaiting) {
  const RedirectedInput& input = GetParam();
  TemporaryFile file(input.content);
  PtyTerminal::Options options;
  options.standardInput = input.path.value_or(file.path());
  PtyTerminal terminal = startZelkamo(options);
  EXPECT_EQ(terminal.waitForExit(3s), 0) << terminal.screenText();
  EXPECT_NE(terminal.output().find(input.shownOnTheWay), std::string::npos) << "never shown: " << input.shownOnTheWay;
  EXPECT_EQ(terminal.output().find(keyPromptText), std::string::npos) << "a key prompt with no keyboard to answer it";
  EXPECT_TRUE(restoredTerminal(terminal));
}

INSTANTIATE_TEST_SUITE_P(
    Files, InputFromAFile,
    ::testing::Values(RedirectedInput{"Empty", "", std::nullopt, "zum Beenden:[  ]"},
                      RedirectedInput{"OneConversion", "2\r37\r", std::nullopt, "98.6"},
                      RedirectedInput{"ADirectory", "", "/", "zum Beenden:[  ]"}),
    caseName<RedirectedInput>);

TEST(InputFromAFileReport, FollowsTheRestoreOnTheTerminal) {
  TemporaryFile file("5\r\r");
  PtyTerminal::Options options;
  options.standardInput = file.path();
  PtyTerminal terminal = startZelkamo(options);
  EXPECT_EQ(terminal.waitForExit(3s), 1);
  EXPECT_TRUE(restoredTerminal(terminal));
  // Behind the program's own screen the report would vanish with it.
  EXPECT_NE(terminal.screenText().find(divisionReport), std::string::npos) << terminal.screenText();
  EXPECT_EQ(terminal.output().find(keyPromptText), std::string::npos);
}

/// Whether `text` is exactly one report line for `message`: the message, the
/// module and a code location of two groups of four upper-case hexadecimal digits.
bool isReportLine(const std::string& text, const std::string& message) {
  const std::string start = message + " in Modul ZELKAMO  an Adresse ";
  const std::string_view location = std::string_view(text).substr(std::min(start.size(), text.size()));
  if (text.rfind(start, 0) != 0 || location.size() != 10 || location[4] != ':' || location[9] != '\n') return false;
  constexpr std::string_view hexadecimalDigits = "0123456789ABCDEF";
  for (std::size_t index = 0; index < 9; ++index) {
    if (index != 4 && hexadecimalDigits.find(location[index]) == std::string_view::npos) return false;
  }
  return true;
}

TEST(OutputToAFile, TakesTheReportInUtf8AndTheProgramEndsWithoutAKey) {
  TemporaryFile output;
  PtyTerminal::Options options;
  options.standardOutput = output.path();
  PtyTerminal terminal = startZelkamo(options);
  ASSERT_TRUE(reach(terminal, WaitingPlace::menu)) << "the dialogue stays on the terminal";
  terminal.send("5\r\r");
  EXPECT_EQ(terminal.waitForExit(3s), 1) << terminal.screenText();
  EXPECT_TRUE(isReportLine(output.content(), "Division durch Null")) << output.content();
  EXPECT_EQ(terminal.output().find("Beliebige"), std::string::npos) << "a key prompt";
  EXPECT_TRUE(restoredTerminal(terminal));
}

struct ClosedStreams {
  const char* name;
  const char* redirections;  ///< for the shell that starts the program
};

void PrintTo(const ClosedStreams& closed, std::ostream* out) { *out << closed.redirections; }

/// The program started with standard streams closed by a shell that then becomes it.
/// The program fills closed standard descriptors with /dev/null, so a closed input
/// is an input at its end and a closed output one that takes everything.
PtyTerminal startWithClosed(const char* redirections) {
  return PtyTerminal({"/bin/sh", "-c", std::string("exec \"$0\" ") + redirections, zelkamoPath()},
                     PtyTerminal::Options{});
}

TEST(ClosedStandardOutput, LeavesTheDialogueWorking) {
  PtyTerminal terminal = startWithClosed(">&-");
  ASSERT_TRUE(reach(terminal, WaitingPlace::resultKey));
  EXPECT_EQ(leaveWithEscape(terminal), 0);
  EXPECT_TRUE(restoredTerminal(terminal));
}

TEST(ClosedStandardOutput, LeavesTheReportOnTheTerminalWithoutAKeyPrompt) {
  PtyTerminal terminal = startWithClosed(">&-");
  ASSERT_TRUE(reach(terminal, WaitingPlace::menu));
  terminal.send("5\r\r");
  EXPECT_EQ(terminal.waitForExit(3s), 1) << terminal.screenText();
  EXPECT_EQ(terminal.output().find("Beliebige"), std::string::npos) << "a key prompt";
  EXPECT_TRUE(restoredTerminal(terminal));
  EXPECT_NE(terminal.screenText().find(divisionReport), std::string::npos) << terminal.screenText();
}

class ClosedStandardInput : public ::testing::TestWithParam<ClosedStreams> {};

TEST_P(ClosedStandardInput, EndsTheProgramAsAnInputAtItsEnd) {
  PtyTerminal terminal = startWithClosed(GetParam().redirections);
  EXPECT_EQ(terminal.waitForExit(3s), 0) << terminal.screenText();
  EXPECT_TRUE(restoredTerminal(terminal));
}

INSTANTIATE_TEST_SUITE_P(Streams, ClosedStandardInput,
                         ::testing::Values(ClosedStreams{"Input", "<&-"},
                                           ClosedStreams{"InputAndOutput", "<&- >&-"},
                                           // Descriptor 9 holds the terminal open while the shell closes
                                           // all three, as the terminal's other users would: with nothing
                                           // open on it for a moment, the pseudo-terminal tells the
                                           // harness that the program has hung up.
                                           ClosedStreams{"AllThree", "9<>/dev/tty <&- >&- 2>&-"}),
                         caseName<ClosedStreams>);

struct UnshownReport {
  const char* name;
  std::optional<std::string> standardOutput;  ///< nullopt: the terminal
  bool windowShrinks;                         ///< below 80 by 50 before the report
};

void PrintTo(const UnshownReport& report, std::ostream* out) { *out << report.name; }

class ReportNotShownWhole : public ::testing::TestWithParam<UnshownReport> {};

TEST_P(ReportNotShownWhole, StandsOnTheTerminalOnceItIsBack) {
  PtyTerminal::Options options;
  options.standardOutput = GetParam().standardOutput;
  PtyTerminal terminal = startZelkamo(options);
  ASSERT_TRUE(reach(terminal, WaitingPlace::menu));
  terminal.send("5\r");
  ASSERT_TRUE(terminal.waitForText("Gib den Spritverbrauch")) << terminal.screenText();
  if (GetParam().windowShrinks) {
    terminal.resize(60, 20);
    ASSERT_TRUE(terminal.waitForText("Fenster zu klein")) << terminal.screenText();
  }
  terminal.send("\r");
  // Nobody could see the report to answer a key prompt: the program ends at once.
  EXPECT_EQ(terminal.waitForExit(3s), 1) << terminal.screenText();
  EXPECT_TRUE(restoredTerminal(terminal));
  EXPECT_NE(terminal.screenText().find(divisionReport), std::string::npos) << terminal.screenText();
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportNotShownWhole,
                         ::testing::Values(UnshownReport{"OnAWindowTooSmall", std::nullopt, true},
                                           UnshownReport{"WithTheOutputFull", "/dev/full", false},
                                           UnshownReport{"WithTheOutputFullOnAWindowTooSmall", "/dev/full", true}),
                         caseName<UnshownReport>);

TEST(OutputThatRefusesWrites, DoesNotKeepTheProgramFromEnding) {
  PtyTerminal::Options options;
  options.standardOutput = "/dev/full";
  PtyTerminal terminal = startZelkamo(options);
  ASSERT_TRUE(reach(terminal, WaitingPlace::menu));
  terminal.send("5\r\r");
  EXPECT_TRUE(terminal.waitForExit(3s).has_value()) << terminal.screenText();
  EXPECT_TRUE(restoredTerminal(terminal));
}

}  // namespace
}  // namespace zelkamo::testing
