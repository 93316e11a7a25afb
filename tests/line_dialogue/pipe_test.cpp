// The real program with --lines through pipes, as a script drives it: the
// whole dialogue on standard output, a line end behind each answered prompt,
// messages on standard error, the statuses, and a wrong call of the option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/piped_process.hpp"
#include "tests/line_dialogue/expected_lines.hpp"

namespace zelkamo::testing {
namespace {

// Each answered prompt's line is ended by the dialogue itself.
const std::string answeredMenuPrompt = lineMenuPrompt + "\n";
const std::string answeredValuePrompt = celsiusPrompt + "\n";

struct Outcome {
  std::string out;
  std::string err;
  int status;
};

// Writes the whole input, closes the pipe and only then waits. The close matters: a dialogue still
// asking at a prompt ends only when it reads the end of input. The given arguments replace the
// default, so a caller that passes its own must include --lines.
Outcome linesWith(const std::string& input, const std::vector<std::string>& arguments = {"--lines"}) {
  std::vector<std::string> argv = {ZELKAMO_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  PipedProcess zelkamo(argv);
  zelkamo.write(input);
  zelkamo.closeInput();
  const int status = zelkamo.waitForExit();
  return {zelkamo.remainingOutput(), zelkamo.errorOutput(), status};
}

/// What follows the first menu prompt.
std::string afterFirstPrompt(const std::string& out) {
  const std::size_t at = out.find(answeredMenuPrompt);
  // Without a prompt the whole output comes back behind a note, so the caller's comparison fails
  // and shows what the program wrote.
  return at == std::string::npos ? "no menu prompt in:\n" + out : out.substr(at + answeredMenuPrompt.size());
}

TEST(LineDialogueThroughPipes, WalksFromTheMenuThroughTwoValuesBackAndOut) {
  // 2 picks the conversion, 37 and 100 are its values, the first empty line goes back to the menu
  // and the second ends the program.
  const Outcome run = linesWith("2\n37\n100\n\n\n");
  // rfind from position 0 can match only at the very start, which makes this a prefix test.
  ASSERT_EQ(run.out.rfind("Temperatur.... ( 1) °F(Fahrenh)─► °C          ( 2) °C         ─► °F(Fahrenh)\n", 0), 0U)
      << run.out;
  const std::string afterMenu = afterFirstPrompt(run.out);
  const std::string conversion = "\n" + celsiusHeading + "\n" + answeredValuePrompt + celsius37 + "\n" +
                                 answeredValuePrompt + celsius100 + "\n" + answeredValuePrompt + "\n";
  EXPECT_EQ(afterMenu.substr(0, conversion.size()), conversion);
  EXPECT_EQ(afterMenu.substr(conversion.size()).rfind("Temperatur.... ", 0), 0U) << "the menu again";
  EXPECT_EQ(afterMenu.substr(afterMenu.size() - answeredMenuPrompt.size()), answeredMenuPrompt)
      << "and its prompt last";
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

TEST(LineDialogueThroughPipes, EndOfInputAtEitherPromptEndsWithStatusZero) {
  for (const std::string input : {"", "2\n", "2\n37\n"}) {
    const Outcome run = linesWith(input);
    EXPECT_EQ(run.status, 0) << input;
    EXPECT_EQ(run.err, "") << input;
    // Only the empty input stops at the menu. "2\n" and "2\n37\n" both stop at the value prompt,
    // as it is asked again after each result.
    const std::string& lastPrompt = input.empty() ? answeredMenuPrompt : answeredValuePrompt;
    // Guards the subtraction below, which would wrap around for an output shorter than the prompt.
    ASSERT_GE(run.out.size(), lastPrompt.size());
    EXPECT_EQ(run.out.substr(run.out.size() - lastPrompt.size()), lastPrompt) << input;
  }
}

TEST(LineDialogueThroughPipes, MessagesGoToStandardErrorAndAFailedValueMakesTheStatusOne) {
  // 0 is refused as a menu number, 5 accepted, x refused as a value. The value 0 then gets its own
  // line on standard output and counts as no failure.
  const Outcome refused = linesWith("0\n5\nx\n0\n");
  EXPECT_EQ(refused.err,
            "zelkamo: ungültige Umrechnungsnummer »0« (erlaubt sind 1 bis 96)\n"
            "zelkamo: ungültiger Wert »x«\n");
  EXPECT_NE(refused.out.find(fuelOfZero + "\n"), std::string::npos);
  EXPECT_EQ(refused.status, 0) << "refusals are asked for again";
  // The 37 after the overflow is still converted, yet the status stays 1: a later success does not
  // clear the failure.
  const Outcome failed = linesWith("2\n1E400\n37\n");
  EXPECT_EQ(failed.err, "zelkamo: Überlauf bei Wert »1E400«\n");
  EXPECT_NE(failed.out.find(celsius37 + "\n"), std::string::npos);
  EXPECT_EQ(failed.status, 1);
}

TEST(LineDialogueThroughPipes, AWriteErrorIsReportedWithStatusOne) {
  // The shell takes the argument after the script as $0, so the program's path needs no quoting
  // inside it. With exec the program replaces the shell, and the status is its own. Writes to
  // /dev/full fail for lack of space.
  PipedProcess zelkamo({"/bin/sh", "-c", "exec \"$0\" --lines > /dev/full", ZELKAMO_BINARY});
  zelkamo.write("2\n37\n");
  zelkamo.closeInput();
  EXPECT_EQ(zelkamo.waitForExit(), 1);
  EXPECT_EQ(zelkamo.errorOutput(), "zelkamo: Schreibfehler auf der Standardausgabe (kein Platz mehr auf dem Gerät)\n");
}

TEST(LineDialogueThroughPipes, TheOptionTakesNoArguments) {
  const Outcome run = linesWith("", {"--lines", "2"});
  EXPECT_EQ(run.status, 2);
  // Empty output shows that the call is refused before the menu is written.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "zelkamo: »--lines« erwartet keine weiteren Argumente\n");
}

}  // namespace
}  // namespace zelkamo::testing
