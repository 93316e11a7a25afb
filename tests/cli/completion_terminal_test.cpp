// The completion in an interactive bash, zsh and fish on a terminal: Tab
// lists the menu numbers with their conversions in numeric order, inserts a
// single number without its description, and completes the unit that VON
// converts to, behind a value too.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/cli/completion_shells.hpp"
#include "tests/cli/interactive_shell.hpp"

namespace zelkamo::testing {
namespace {

class CompletionInATerminal : public EachShell {};

TEST_P(CompletionInATerminal, CompletesTheTargetUnitOfTheSourceUnit) {
  InteractiveShell shell(GetParam());
  shell.terminal().send("zelkamo km/h miles\t");
  EXPECT_TRUE(shell.lineIs("zelkamo km/h miles/h ")) << shell.terminal().screenText();
}

TEST_P(CompletionInATerminal, CompletesTheTargetUnitBehindAValue) {
  // The shell's own words: the value and its unit in one quoted word too.
  for (const std::string typed : {"zelkamo 100 km/h knot", "zelkamo '100 km/h' knot"}) {
    InteractiveShell shell(GetParam());
    shell.terminal().send(typed + "\t");
    EXPECT_TRUE(shell.lineIs(typed + "s ")) << typed << "\n" << shell.terminal().screenText();
  }
}

TEST_P(CompletionInATerminal, InsertsASingleMenuNumberWithoutItsDescription) {
  InteractiveShell shell(GetParam());
  shell.terminal().send("zelkamo -t 57\t");
  EXPECT_TRUE(shell.lineIs("zelkamo -t 57 ")) << shell.terminal().screenText();
}

/// The text with every run of blanks, carriage returns and line feeds as one
/// blank and the terminal's escape sequences left out: fish shows a
/// description with its blanks folded, the others as they are.
std::string folded(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\x1B' && at + 1 < text.size()) {
      // CSI: parameters up to a final byte; OSC: up to BEL or ST; else one byte.
      const char kind = text[++at];
      if (kind == '[') {
        while (at + 1 < text.size() && (text[at + 1] < 0x40 || text[at + 1] > 0x7E)) ++at;
        ++at;
      } else if (kind == ']') {
        while (at + 1 < text.size() && text[at + 1] != '\x07' && text[at + 1] != '\x1B') ++at;
        ++at;
      }
    } else if (c == ' ' || c == '\r' || c == '\n') {
      if (!plain.empty() && plain.back() != ' ') plain += ' ';
    } else {
      plain += c;
    }
  }
  return plain;
}

/// The first row, from 1, that shows the text (blanks folded); 0 when none does.
int rowShowing(const PtyTerminal& terminal, const std::string& text) {
  for (int row = 1; row <= terminal.rows(); ++row) {
    if (folded(terminal.rowText(row)).find(folded(text)) != std::string::npos) return row;
  }
  return 0;
}

/// The conversions of menu numbers 5 and 50 to 59, as --list shows them.
const std::vector<std::string> conversionsFrom5 = {
    "Spritverbrauch  miles/USgal\u2500\u25BA l/100km", "Kraft           N          \u2500\u25BA kp",
    "Kraft           lb force   \u2500\u25BA N",       "Kraft           N          \u2500\u25BA lb force",
    "Kraft           oz force   \u2500\u25BA N",       "Kraft           N          \u2500\u25BA oz force",
    "Drehmoment      kpm        \u2500\u25BA Nm",      "Drehmoment      Nm         \u2500\u25BA kpm",
    "Drehmoment      ft\u00B7lb      \u2500\u25BA Nm", "Drehmoment      Nm         \u2500\u25BA ft\u00B7lb",
    "Masse           lb (pounds)\u2500\u25BA kg"};

TEST_P(CompletionInATerminal, ListsMenuNumbersWithTheirConversionsInNumericOrder) {
  InteractiveShell shell(GetParam());
  // bash lists at the second Tab, zsh and fish at the first.
  shell.terminal().send(GetParam() == "bash" ? "zelkamo 5\t\t" : "zelkamo 5\t");
  ASSERT_TRUE(shell.terminal().waitUntil([](const PtyTerminal& t) {
    return rowShowing(t, conversionsFrom5.back()) > 0;
  })) << shell.terminal().screenText();
  EXPECT_TRUE(shell.lineIs("zelkamo 5")) << shell.terminal().screenText();
  // Column by column, top to bottom (bash and zsh have one column, fish as
  // many as fit): each conversion one row below the one before, or at the top
  // of the next column.
  const int top = rowShowing(shell.terminal(), conversionsFrom5.front());
  EXPECT_GT(top, 0) << shell.terminal().screenText();
  for (std::size_t next = 1; next < conversionsFrom5.size(); ++next) {
    const int row = rowShowing(shell.terminal(), conversionsFrom5[next]);
    const int before = rowShowing(shell.terminal(), conversionsFrom5[next - 1]);
    EXPECT_TRUE(row == before + 1 || (row == top && next > 1)) << conversionsFrom5[next] << " in row " << row << "\n"
                                                               << shell.terminal().screenText();
  }
  shell.terminal().send("7\t");
  EXPECT_TRUE(shell.lineIs("zelkamo 57 ")) << shell.terminal().screenText();
}

/// What lets the shell list all candidates at once, without a question or a pager.
std::string listingEverything(const std::string& shell) {
  if (shell == "bash") return "bind 'set completion-query-items 10000'; bind 'set page-completions off'";
  if (shell == "zsh") return "LISTMAX=100000";
  return "";  // fish shows the first rows of its pager
}

TEST_P(CompletionInATerminal, ListsAllMenuNumbersInNumericOrder) {
  InteractiveShell shell(GetParam());
  if (const std::string listing = listingEverything(GetParam()); !listing.empty()) shell.run(listing);
  shell.terminal().send(GetParam() == "bash" ? "zelkamo \t\t" : "zelkamo \t");
  const std::string two = folded("Temperatur      \u00B0C         \u2500\u25BA \u00B0F(Fahrenh)");
  const std::string ten = folded("Geschwindigkt   km/h       \u2500\u25BA miles/h");
  ASSERT_TRUE(shell.terminal().waitUntil([&](const PtyTerminal& t) {
    const std::string shown = folded(t.output());
    return shown.find(two) != std::string::npos && shown.find(ten) != std::string::npos;
  })) << shell.terminal().screenText();
  // Sorted as texts, 10 to 19 would come before 2.
  const std::string shown = folded(shell.terminal().output());
  EXPECT_LT(shown.find(two), shown.find(ten)) << shell.terminal().screenText();
}

INSTANTIATE_TEST_SUITE_P(Shells, CompletionInATerminal, ::testing::ValuesIn(completionShells), shellOfCase);

/// zsh and fish offer the names that need quotes too, and quote them as they go in.
class QuotingCompletionInATerminal : public EachShell {};

TEST_P(QuotingCompletionInATerminal, InsertsAUnitNameWithBlanksQuoted) {
  InteractiveShell shell(GetParam());
  shell.terminal().send("zelkamo C K\\ \\(\t");
  EXPECT_TRUE(shell.lineIs("zelkamo C K\\ \\(Kelvin\\) ")) << shell.terminal().screenText();
}

INSTANTIATE_TEST_SUITE_P(Shells, QuotingCompletionInATerminal, ::testing::Values("zsh", "fish"), shellOfCase);

}  // namespace
}  // namespace zelkamo::testing
