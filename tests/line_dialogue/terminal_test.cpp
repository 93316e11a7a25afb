// The real program on a terminal that cannot place the cursor (TERM=dumb, or
// TERM unset), in a pseudo-terminal: the dialogue goes line by line with the
// terminal's own echo and line editing, sends no control sequence, and leaves
// the terminal's modes as it found them. On the terminal every line ends in
// CR LF, and the answers stand where its echo put them.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "testkit/harness/pty_terminal.hpp"
#include "tests/line_dialogue/expected_lines.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/terminal_given_back.hpp"

namespace zelkamo::testing {
namespace {

/// Ctrl+D at the start of a line: the terminal's end of input.
constexpr std::string_view endOfInput = "\x04";

std::size_t occurrences(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

struct TerminalType {
  const char* name;
  std::string term;  ///< empty: TERM unset
};

class LineDialogueOnTerminal : public ::testing::TestWithParam<TerminalType> {
 protected:
  LineDialogueOnTerminal() : terminal_({ZELKAMO_BINARY}, options()) {}

  static PtyTerminal::Options options() {
    PtyTerminal::Options options;
    options.term = GetParam().term;
    return options;
  }

  /// Waits until the output holds `text` `count` times.
  ::testing::AssertionResult shows(std::string_view text, std::size_t count = 1) {
    if (terminal_.waitUntil([&](const PtyTerminal& shown) { return occurrences(shown.output(), text) >= count; })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no " << count << " times \"" << text << "\" in:\n" << terminal_.output();
  }

  /// Waits for the end and checks that nothing but text reached the terminal,
  /// and that its modes are as they were; the exit code.
  int endsUntouched() {
    const std::optional<int> code = terminal_.waitForExit();
    EXPECT_EQ(terminal_.output().find('\x1b'), std::string::npos) << "a control sequence:\n" << terminal_.output();
    EXPECT_TRUE(restoredTerminal(terminal_));
    return code.value_or(-1);
  }

  PtyTerminal terminal_;
};

TEST_P(LineDialogueOnTerminal, WalksFromTheMenuThroughTwoValuesBackAndOut) {
  ASSERT_TRUE(shows(lineMenuPrompt));
  EXPECT_TRUE(shows("Temperatur.... ( 1) °F(Fahrenh)─► °C          ( 2) °C         ─► °F(Fahrenh)\r\n"));
  terminal_.send("2\r");
  ASSERT_TRUE(shows(celsiusPrompt));
  terminal_.send("37\r");
  ASSERT_TRUE(shows(celsiusPrompt, 2));
  terminal_.send("100\r");
  ASSERT_TRUE(shows(celsiusPrompt, 3));
  terminal_.send("\r");
  ASSERT_TRUE(shows(lineMenuPrompt, 2));
  terminal_.send("\r");
  EXPECT_EQ(endsUntouched(), 0);
  // The answers stand where the terminal echoed them, behind their prompts.
  EXPECT_NE(terminal_.output().find(lineMenuPrompt + "2\r\n\r\n" + celsiusHeading + "\r\n" + celsiusPrompt + "37\r\n" +
                                    celsius37 + "\r\n" + celsiusPrompt + "100\r\n" + celsius100 + "\r\n" +
                                    celsiusPrompt + "\r\n\r\nTemperatur"),
            std::string::npos)
      << terminal_.output();
}

TEST_P(LineDialogueOnTerminal, RefusesWithAMessageAndAsksAgain) {
  ASSERT_TRUE(shows(lineMenuPrompt));
  terminal_.send("97\r");
  EXPECT_TRUE(shows("97\r\nzelkamo: ungültige Umrechnungsnummer »97« (erlaubt sind 1 bis 96)\r\n" + lineMenuPrompt));
  terminal_.send("2\r");
  ASSERT_TRUE(shows(celsiusPrompt));
  terminal_.send("3 kg\r");
  EXPECT_TRUE(shows("3 kg\r\nzelkamo: ungültiger Wert »3 kg«\r\n" + celsiusPrompt));
  terminal_.send(endOfInput);
  EXPECT_EQ(endsUntouched(), 0);
}

TEST_P(LineDialogueOnTerminal, AFuelConsumptionOfZeroGivesItsLineAndGoesOn) {
  ASSERT_TRUE(shows(lineMenuPrompt));
  terminal_.send("5\r");
  ASSERT_TRUE(shows(fuelPrompt));
  terminal_.send("0\r");
  EXPECT_TRUE(shows("0\r\n" + fuelOfZero + "\r\n" + fuelPrompt));
  terminal_.send("\x1b\r");
  ASSERT_TRUE(shows(lineMenuPrompt, 2)) << "Esc goes back to the menu";
  terminal_.send("\x1b\r");
  EXPECT_EQ(endsUntouched(), 0) << "Esc at the menu ends it";
}

TEST_P(LineDialogueOnTerminal, EndOfInputAtTheMenuEndsIt) {
  ASSERT_TRUE(shows(lineMenuPrompt));
  terminal_.send(endOfInput);
  EXPECT_EQ(endsUntouched(), 0);
  EXPECT_EQ(terminal_.output().substr(terminal_.output().size() - lineMenuPrompt.size() - 2), lineMenuPrompt + "\r\n")
      << "the last line is ended";
}

TEST_P(LineDialogueOnTerminal, EndOfInputAtTheValuePromptEndsIt) {
  ASSERT_TRUE(shows(lineMenuPrompt));
  terminal_.send("2\r");
  ASSERT_TRUE(shows(celsiusPrompt));
  terminal_.send(endOfInput);
  EXPECT_EQ(endsUntouched(), 0);
}

INSTANTIATE_TEST_SUITE_P(Types, LineDialogueOnTerminal,
                         ::testing::Values(TerminalType{"Dumb", "dumb"}, TerminalType{"Unset", ""}), caseName);

}  // namespace
}  // namespace zelkamo::testing
