// The real zelkamo program with arguments, through pipes: main hands the
// arguments to the command line, and a pipe sees each result as soon as its
// line is in.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/piped_process.hpp"

namespace zelkamo::testing {
namespace {

TEST(ProgramThroughPipes, EachResultArrivesWhileTheInputStaysOpen) {
  PipedProcess zelkamo({ZELKAMO_BINARY, "2", "-"});
  zelkamo.write("37\n");
  EXPECT_EQ(zelkamo.readOutputLine(), " 37 \u00B0C = 98.6 \u00B0F(Fahrenh)\n");
  zelkamo.write("100\r\n");
  EXPECT_EQ(zelkamo.readOutputLine(), " 100 \u00B0C = 212 \u00B0F(Fahrenh)\n");
  EXPECT_EQ(zelkamo.waitForExit(), 0);
  EXPECT_EQ(zelkamo.remainingOutput(), "");
  EXPECT_EQ(zelkamo.errorOutput(), "");
}

TEST(ProgramThroughPipes, RuntimeErrorGoesToStandardErrorWithExitCode1) {
  PipedProcess zelkamo({ZELKAMO_BINARY, "5", "-"});
  zelkamo.write("10\n0\n20\n");
  EXPECT_EQ(zelkamo.waitForExit(), 1);
  EXPECT_EQ(zelkamo.remainingOutput(), " 10 miles/USgal = 23.521 l/100km\n");
  EXPECT_EQ(zelkamo.errorOutput(), "Division durch Null in Modul ZELKAMO  an Adresse 0A00:0004\n");
}

TEST(ProgramThroughPipes, ArgumentsAndOptionsAreCarriedOutOnStandardOutput) {
  struct Call {
    std::vector<std::string> arguments;
    std::string out;
    int exitCode;
  };
  for (const Call& call : {Call{{"2", "37"}, " 37 \u00B0C = 98.6 \u00B0F(Fahrenh)\n", 0},
                           Call{{"--version"}, "zelkamo " ZELKAMO_TEST_VERSION "\n", 0},
                           Call{{"2", "abc"}, "", 2}}) {
    std::vector<std::string> argv = {ZELKAMO_BINARY};
    argv.insert(argv.end(), call.arguments.begin(), call.arguments.end());
    PipedProcess zelkamo(argv);
    EXPECT_EQ(zelkamo.waitForExit(), call.exitCode) << call.arguments[0];
    // Only the result itself: no terminal set-up, no screen.
    EXPECT_EQ(zelkamo.remainingOutput(), call.out);
  }
}

#if ZELKAMO_TEST_WITHOUT_SCREEN_DIALOGUE
TEST(ProgramThroughPipes, WithoutArgumentsABuildWithoutTheScreenDialogueSaysSoInOneLine) {
  PipedProcess zelkamo({ZELKAMO_BINARY});
  EXPECT_EQ(zelkamo.waitForExit(), 2);
  EXPECT_EQ(zelkamo.remainingOutput(), "");
  EXPECT_EQ(zelkamo.errorOutput(),
            "zelkamo: Diese Ausgabe von zelkamo hat keinen Bildschirmdialog; Umrechnungen mit Argumenten "
            "(zelkamo --help).\n");
}
#endif

}  // namespace
}  // namespace zelkamo::testing
