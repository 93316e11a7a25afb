#pragma once
// The table test that the cases of the command_line_*_test.cpp files
// instantiate, on the command line run in-process (tests/cli/command_run.hpp): arguments and
// input lines to the exact standard output, the messages on standard error
// and the exit code.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/command_run.hpp"

namespace zelkamo::testing {

/// One call and all it writes and returns.
struct CommandCase {
  std::string name;
  std::vector<std::string> arguments;
  std::string input;
  std::string out;          ///< the whole of standard output
  std::string errFragment;  ///< in the first message line; empty: standard error stays empty
  int exitCode;
  std::size_t messageLines = 1;   ///< lines on standard error when errFragment is given
  std::string codeset = "UTF-8";  ///< the user's character set, of the texts above too
};

void PrintTo(const CommandCase& c, std::ostream* os);

/// The table test: each case's call gives exactly its output, messages and exit code.
class CommandLineCase : public ::testing::TestWithParam<CommandCase> {};

/// Result lines that several tables expect.
inline const std::string celsius37 = " 37 \u00B0C = 98.6 \u00B0F(Fahrenh)\n";
inline const std::string celsius100 = " 100 \u00B0C = 212 \u00B0F(Fahrenh)\n";
inline const std::string fuel10 = " 10 miles/USgal = 23.521 l/100km\n";
inline const std::string fuel20 = " 20 miles/USgal = 11.7605 l/100km\n";
/// The longest value text: 255 digits.
inline const std::string digits255 = std::string(254, '0') + "1";

}  // namespace zelkamo::testing
