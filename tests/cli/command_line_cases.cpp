/*
 * Runs one row of a case table through the command line in-process and checks what comes back.
 * Standard output and the exit code must match exactly, while messages are checked by their
 * number, their prefix and a fragment of the first one. A row is skipped where iconv does not
 * offer its character set.
 */
#include "tests/cli/command_line_cases.hpp"

#include <sstream>
#include <string_view>

#include "cli/command_line.hpp"
#include "runtime/charset/user_charset.hpp"
#include "tests/support/iconv_probe.hpp"

namespace zelkamo::testing {

// GoogleTest finds this overload by argument lookup and shows the case's name in place of a dump
// of the struct.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

TEST_P(CommandLineCase, WritesTheLinesTheMessagesAndTheExitCode) {
  const CommandCase& c = GetParam();
  ZELKAMO_SKIP_WITHOUT_ICONV(c.codeset);
  const Outcome run = runWith(c.arguments, c.input, c.codeset);
  EXPECT_EQ(run.out, c.out);
  if (c.errFragment.empty()) {
    EXPECT_EQ(run.err, "");
  } else {
    const std::vector<std::string> messages = linesOf(run.err);
    // An ASSERT, because front() and back() below need at least one line.
    ASSERT_EQ(messages.size(), c.messageLines) << run.err;
    EXPECT_NE(messages.front().find(c.errFragment), std::string::npos) << run.err;
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    for (const std::string& message : messages) EXPECT_EQ(message.rfind("zelkamo: ", 0), 0u) << message;
    EXPECT_EQ(run.err.back(), '\n');
  }
  EXPECT_EQ(run.exitCode, c.exitCode);
}

}  // namespace zelkamo::testing
