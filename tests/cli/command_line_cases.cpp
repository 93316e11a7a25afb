#include "tests/cli/command_line_cases.hpp"

#include <sstream>
#include <string_view>

#include "cli/command_line.hpp"
#include "runtime/charset/user_charset.hpp"
#include "tests/support/iconv_probe.hpp"

namespace zelkamo::testing {

Outcome runWith(const std::vector<std::string>& arguments, const std::string& input, const std::string& codeset) {
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = runCommandLine(views, in, out, err, UserCharset(codeset));
  return {out.str(), err.str(), exitCode};
}

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_P(CommandLineCase, WritesTheLinesTheMessagesAndTheExitCode) {
  const CommandCase& c = GetParam();
  ZELKAMO_SKIP_WITHOUT_ICONV(c.codeset);
  const Outcome run = runWith(c.arguments, c.input, c.codeset);
  EXPECT_EQ(run.out, c.out);
  if (c.errFragment.empty()) {
    EXPECT_EQ(run.err, "");
  } else {
    const std::vector<std::string> messages = linesOf(run.err);
    ASSERT_EQ(messages.size(), c.messageLines) << run.err;
    EXPECT_NE(messages.front().find(c.errFragment), std::string::npos) << run.err;
    for (const std::string& message : messages) EXPECT_EQ(message.rfind("zelkamo: ", 0), 0u) << message;
    EXPECT_EQ(run.err.back(), '\n');
  }
  EXPECT_EQ(run.exitCode, c.exitCode);
}

}  // namespace zelkamo::testing
