// The real program with standard streams that are not its terminal: input
// from a file ends it at the file's end, output to a file takes nothing of the
// dialogue, and closed streams neither hang nor crash it. The dialogue itself
// always runs on the terminal. (The run-time report's ways to a redirected
// output are tested on the console demo, which can raise any run-time error.)

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "testkit/screen_texts/menu_prompt.hpp"
#include "tests/reliability/zelkamo_session.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/temporary_file.hpp"

namespace zelkamo::testing {
namespace {

using namespace std::chrono_literals;

struct RedirectedInput {
  const char* name;
  std::string content;              ///< what the file holds
  std::optional<std::string> path;  ///< another file to read instead of one with `content`
  std::string shownOnTheWay;        ///< what the program has drawn before its end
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

INSTANTIATE_TEST_SUITE_P(Files, InputFromAFile,
                         ::testing::Values(RedirectedInput{"Empty", "", std::nullopt, menuPromptWithChoice()},
                                           RedirectedInput{"OneConversion", "2\r37\r", std::nullopt, "98.6"},
                                           RedirectedInput{"ZeroFuelConsumption", "5\r\r", std::nullopt, noResultText},
                                           RedirectedInput{"ADirectory", "", "/", menuPromptWithChoice()}),
                         caseName);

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
  ASSERT_TRUE(reach(terminal, WaitingPlace::ResultKey));
  EXPECT_EQ(leaveWithEscape(terminal), 0);
  EXPECT_TRUE(restoredTerminal(terminal));
}

class ClosedStandardInput : public ::testing::TestWithParam<ClosedStreams> {};

TEST_P(ClosedStandardInput, EndsTheProgramAsAnInputAtItsEnd) {
  PtyTerminal terminal = startWithClosed(GetParam().redirections);
  EXPECT_EQ(terminal.waitForExit(3s), 0) << terminal.screenText();
  EXPECT_TRUE(restoredTerminal(terminal));
}

INSTANTIATE_TEST_SUITE_P(Streams, ClosedStandardInput,
                         ::testing::Values(ClosedStreams{"Input", "<&-"}, ClosedStreams{"InputAndOutput", "<&- >&-"},
                                           // Descriptor 9 holds the terminal open while the shell closes
                                           // all three, as the terminal's other users would: with nothing
                                           // open on it for a moment, the pseudo-terminal tells the
                                           // harness that the program has hung up.
                                           ClosedStreams{"AllThree", "9<>/dev/tty <&- >&- 2>&-"}),
                         caseName);

TEST(OutputToAFileOfTheDialogue, TakesNothingOfAValueWithoutAResult) {
  TemporaryFile output;
  PtyTerminal::Options options;
  options.standardOutput = output.path();
  PtyTerminal terminal = startZelkamo(options);
  ASSERT_TRUE(reach(terminal, WaitingPlace::NoResultKey));
  EXPECT_EQ(leaveWithEscape(terminal), 0);
  EXPECT_EQ(output.content(), "") << "the reason stands on the screen, not in a report";
  EXPECT_TRUE(restoredTerminal(terminal));
}

}  // namespace
}  // namespace zelkamo::testing
