// The bash completion in an interactive bash on a terminal: readline lists
// the menu numbers with their conversions, inserts a single number without
// its description, and completes the unit that VON converts to, behind a
// value too.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "testkit/harness/pty_terminal.hpp"

namespace zelkamo::testing {
namespace {

constexpr int terminalRows = 24;

/// The directory of a path, without its last "/".
std::string directoryOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

PtyTerminal::Options bashOptions() {
  PtyTerminal::Options options;
  options.rows = terminalRows;
  options.environment = {"PS1=$ ", "INPUTRC=/dev/null", "HISTFILE=/dev/null",
                         "PATH=" + directoryOf(ZELKAMO_BINARY) + ":/usr/bin:/bin"};
  return options;
}

/// Ctrl+U: readline drops the line typed so far.
constexpr std::string_view dropLine = "\x15";

/// An interactive bash without start-up files, zelkamo's directory first in
/// PATH and the completion file loaded.
class InteractiveBash {
 public:
  InteractiveBash() : terminal_({"bash", "--norc", "--noprofile", "-i"}, bashOptions()) {
    terminal_.send("source '" ZELKAMO_COMPLETION "'\n");
  }
  ~InteractiveBash() {
    terminal_.send(dropLine);
    terminal_.send("exit\n");
    terminal_.waitForExit();
  }
  InteractiveBash(const InteractiveBash&) = delete;
  InteractiveBash& operator=(const InteractiveBash&) = delete;

  /// Waits until the line being edited is the prompt and `typed`, the cursor right behind it.
  bool lineIs(const std::string& typed) {
    const std::string line = "$ " + typed;
    return terminal_.waitUntil([&line](const PtyTerminal& t) {
      return t.rowText(t.cursorRow()).rfind(line, 0) == 0 && t.cursorColumn() == static_cast<int>(line.size()) + 1;
    });
  }

  PtyTerminal& terminal() { return terminal_; }

 private:
  PtyTerminal terminal_;
};

TEST(BashCompletionInATerminal, CompletesTheTargetUnitOfTheSourceUnit) {
  InteractiveBash bash;
  bash.terminal().send("zelkamo km/h miles\t");
  EXPECT_TRUE(bash.lineIs("zelkamo km/h miles/h ")) << bash.terminal().screenText();
}

TEST(BashCompletionInATerminal, CompletesTheTargetUnitBehindAValue) {
  // Readline's own words: the value and its unit in one quoted word too.
  for (const std::string typed : {"zelkamo 100 km/h knot", "zelkamo '100 km/h' knot"}) {
    InteractiveBash bash;
    bash.terminal().send(typed + "\t");
    EXPECT_TRUE(bash.lineIs(typed + "s ")) << bash.terminal().screenText();
  }
}

/// The first row, from 1, that holds the text; 0 when none does.
int rowHolding(const PtyTerminal& terminal, std::string_view text) {
  for (int row = 1; row <= terminal.rows(); ++row) {
    if (terminal.rowText(row).find(text) != std::string::npos) return row;
  }
  return 0;
}

TEST(BashCompletionInATerminal, ListsMenuNumbersWithTheirConversionsAndInsertsOneAlone) {
  InteractiveBash bash;
  bash.terminal().send("zelkamo 5\t\t");
  const std::string five = "5   Spritverbrauch  miles/USgal\u2500\u25BA l/100km";
  const std::string fifty = "50  Kraft           N          \u2500\u25BA kp";
  const std::string fiftySeven = "57  Drehmoment      ft\u00B7lb      \u2500\u25BA Nm";
  EXPECT_TRUE(bash.terminal().waitForText(fiftySeven)) << bash.terminal().screenText();
  EXPECT_TRUE(bash.lineIs("zelkamo 5")) << bash.terminal().screenText();
  // The descriptions stand in one column, one candidate a row.
  const int fiveRow = rowHolding(bash.terminal(), five);
  EXPECT_GT(fiveRow, 0) << bash.terminal().screenText();
  EXPECT_EQ(rowHolding(bash.terminal(), fifty), fiveRow + 1) << bash.terminal().screenText();
  bash.terminal().send("7\t");
  EXPECT_TRUE(bash.lineIs("zelkamo 57 ")) << bash.terminal().screenText();
}

TEST(BashCompletionInATerminal, ListsAllMenuNumbersInNumericOrder) {
  InteractiveBash bash;
  // All candidates at once, without readline's question and pager.
  bash.terminal().send("bind 'set completion-query-items 10000'; bind 'set page-completions off'\n");
  bash.terminal().send("zelkamo \t\t");
  const std::string two = "2   Temperatur      \u00B0C         \u2500\u25BA \u00B0F(Fahrenh)";
  const std::string ten = "10  Geschwindigkt   km/h       \u2500\u25BA miles/h";
  ASSERT_TRUE(bash.terminal().waitUntil([&](const PtyTerminal& t) {
    return t.output().find(two) != std::string::npos && t.output().find(ten) != std::string::npos;
  })) << bash.terminal().screenText();
  // Sorted as texts, 10 to 19 would come before 2.
  EXPECT_LT(bash.terminal().output().find(two), bash.terminal().output().find(ten));
}

}  // namespace
}  // namespace zelkamo::testing
