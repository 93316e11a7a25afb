// The line dialogue in-process on string streams: one walk from the menu to
// the end, the way back and out at each prompt, the refusals, the line of a
// value without a result, and what it writes outside UTF-8.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "catalogue/conversion_catalogue.hpp"
#include "cli/command_line.hpp"
#include "line_dialogue/line_dialogue.hpp"
#include "line_dialogue/line_menu.hpp"
#include "runtime/io/descriptor_streams.hpp"
#include "tests/line_dialogue/expected_lines.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/iconv_probe.hpp"

namespace zelkamo::testing {
namespace {

// The shared expectations carry no line ends. These three are always written as whole lines, so
// the end is added once here; a prompt gets none, because who ends its line depends on the
// options.
const std::string heading = celsiusHeading + "\n";
const std::string result37 = celsius37 + "\n";
const std::string result100 = celsius100 + "\n";

/// The menu's lines at 80 columns, each with its line end, and the blank line behind them.
std::string menuAt80() {
  // Built with the same menuLines the dialogue's menu must match, so the tests here check where
  // the menu stands, not how it is worded.
  std::string menu;
  for (const std::string& line : menuLines(loadCatalogue(), 80, UserCharset())) menu += line + "\n";
  return menu + "\n";
}

/// Answers from a pipe or a file: nobody echoes them, so the dialogue ends each prompt's line itself.
LineDialogueOptions piped() {
  // The width keeps its default, which has to be 80 columns for afterMenu to find the menu it
  // compares with.
  LineDialogueOptions options;
  options.answersEchoed = false;
  return options;
}

/// Answers typed at a terminal, which shows them with their line ends.
LineDialogueOptions typed() { return LineDialogueOptions{}; }

// What one run leaves behind. Both texts are bytes in the run's character set, so expectations
// outside UTF-8 need escapes.
struct Session {
  std::string out;
  std::string err;
  // runLineDialogue's return value: 0 even after refused answers, 1 once a value could not be
  // converted or the input could not be read.
  int status;
};

// Runs a whole dialogue on input that is complete beforehand; when the lines run out, the dialogue
// sees the end of its input. Output and messages are collected apart, so their order relative to
// each other is not visible in a Session.
Session converse(const std::string& input, const LineDialogueOptions& options = piped(),
                 const std::string& codeset = "UTF-8") {
  std::stringbuf in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = runLineDialogue(options, in, out, err, UserCharset(codeset));
  return {out.str(), err.str(), status};
}

/// What follows the first menu.
std::string afterMenu(const Session& session) {
  const std::string menu = menuAt80();
  EXPECT_EQ(session.out.substr(0, menu.size()), menu);
  // An output shorter than the menu has already failed the comparison; the std::min then keeps
  // substr from throwing for a start beyond the end. The check cannot be an ASSERT, which needs a
  // function returning void.
  return session.out.substr(std::min(menu.size(), session.out.size()));
}

TEST(LineDialogue, WalksFromTheMenuThroughTwoValuesBackToTheMenuAndOut) {
  // 2 picks the conversion, 37 and 100 are converted, the first empty line goes back to the menu
  // and the second leaves it.
  const Session session = converse("2\n37\n100\n\n\n");
  // Behind a prompt the first line end stands in for the missing echo. A second one is the blank
  // line that sets off the heading or the menu that follows.
  EXPECT_EQ(afterMenu(session), lineMenuPrompt + "\n" + "\n" + heading + celsiusPrompt + "\n" + result37 +
                                    celsiusPrompt + "\n" + result100 + celsiusPrompt + "\n" + "\n" + menuAt80() +
                                    lineMenuPrompt + "\n");
  EXPECT_EQ(session.err, "");
  EXPECT_EQ(session.status, 0);
}

// The terminal shows each answer and its line end; the dialogue writes only
// what comes after.
TEST(LineDialogue, LeavesTheAnswersLineEndsToTheTerminalThatEchoesThem) {
  const Session session = converse("2\n37\n\n\n", typed());
  EXPECT_EQ(afterMenu(session), lineMenuPrompt + "\n" + heading + celsiusPrompt + result37 + celsiusPrompt + "\n" +
                                    menuAt80() + lineMenuPrompt);
  EXPECT_EQ(session.status, 0);
}

// One way for the input to run out, and the tail of the output it must lead to.
struct EndingCase {
  const char* name;
  std::string input;
  std::string ending;  ///< what the output ends with
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class LineDialogueEnding : public ::testing::TestWithParam<EndingCase> {};

// However the dialogue ends, it ends with status 0 and a whole last line.
TEST_P(LineDialogueEnding, EndsWithStatusZeroOnAWholeLine) {
  // The same ending is expected in both modes: at the end of input no line end was typed that a
  // terminal could have echoed, so the dialogue has to finish the line even for typed answers.
  for (const LineDialogueOptions& options : {piped(), typed()}) {
    const Session session = converse(GetParam().input, options);
    EXPECT_EQ(session.status, 0);
    EXPECT_EQ(session.err, "");
    // Stops the test here, because the unsigned subtraction below would wrap around for an output
    // shorter than the ending.
    ASSERT_GE(session.out.size(), GetParam().ending.size());
    EXPECT_EQ(session.out.substr(session.out.size() - GetParam().ending.size()), GetParam().ending)
        << (options.answersEchoed ? "typed" : "piped");
  }
}

// The two line ends before a menu prompt are that of the menu's last line and the blank line
// behind it, so these cases also show that the menu came first. The third case shows that a last
// line without a line end still counts as an answer.
INSTANTIATE_TEST_SUITE_P(
    Ways, LineDialogueEnding,
    ::testing::Values(EndingCase{"InputEndsAtTheFirstMenu", "", "\n\n" + lineMenuPrompt + "\n"},
                      EndingCase{"InputEndsAtTheValuePrompt", "2\n", heading + celsiusPrompt + "\n"},
                      EndingCase{"InputEndsAfterALastLineWithoutLineEnd", "2\n37", result37 + celsiusPrompt + "\n"},
                      EndingCase{"InputEndsAtTheMenuAfterGoingBack", "2\n\n", "\n\n" + lineMenuPrompt + "\n"}),
    caseName);

TEST(LineDialogue, AnEmptyOrBlankLineOrEscLeavesThePrompt) {
  struct Leaving {
    std::string input;
    int menus;  ///< how often the menu is written
  };
  // At the menu such a line ends the dialogue after one menu; at the value prompt it goes back, so
  // a second menu appears before the next one ends it.
  for (const Leaving& leaving :
       {Leaving{"\n", 1}, Leaving{"  \t\n", 1}, Leaving{"\x1b\n", 1}, Leaving{"2\n\x1b\n\n", 2}, Leaving{"2\n \n\n", 2},
        // An arrow key's sequence holds Esc too.
        Leaving{"2\n\x1b[A\n\x1b\n", 2}}) {
    const Session session = converse(leaving.input);
    int menus = 0;
    // Counts prompts in place of menus. That is the same only because no answer here is refused: a
    // refusal repeats the prompt without the menu.
    for (std::size_t at = session.out.find(lineMenuPrompt); at != std::string::npos;
         at = session.out.find(lineMenuPrompt, at + 1)) {
      ++menus;
    }
    EXPECT_EQ(menus, leaving.menus) << ::testing::PrintToString(leaving.input);
    EXPECT_EQ(session.status, 0);
    EXPECT_EQ(session.err, "");
  }
}

TEST(LineDialogue, RefusesAnAnswerThatNamesNoEntryAndAsksAgainWithoutTheMenu) {
  // 97 and 0 lie just outside the range 1 to 96. Three refusals and the accepted 2 make four
  // prompts behind a single menu.
  const Session session = converse("97\nabc\n0\n2\n37\n");
  EXPECT_EQ(afterMenu(session), lineMenuPrompt + "\n" + lineMenuPrompt + "\n" + lineMenuPrompt + "\n" + lineMenuPrompt +
                                    "\n\n" + heading + celsiusPrompt + "\n" + result37 + celsiusPrompt + "\n");
  EXPECT_EQ(session.err,
            "zelkamo: ungültige Umrechnungsnummer »97« (erlaubt sind 1 bis 96)\n"
            "zelkamo: ungültige Umrechnungsnummer »abc« (erlaubt sind 1 bis 96)\n"
            "zelkamo: ungültige Umrechnungsnummer »0« (erlaubt sind 1 bis 96)\n");
  EXPECT_EQ(session.status, 0) << "a refused answer is asked for again";
}

TEST(LineDialogue, RefusesALineThatIsNoValueWithTheCommandLinesMessage) {
  // 300 characters exceed the limit of 255; the message quotes the first 40 of them and then three
  // dots.
  const std::string tooLong(300, '1');
  // The control byte must show up in its message as the four characters \x01, not as the raw byte.
  const Session session = converse("2\nabc\n1.2.3\n3 kg\n\x01\n" + tooLong + "\n37\n");
  EXPECT_EQ(session.err,
            "zelkamo: ungültiger Wert »abc«\n"
            "zelkamo: ungültiger Wert »1.2.3«\n"
            "zelkamo: ungültiger Wert »3 kg«\n"
            "zelkamo: ungültiger Wert »\\x01«\n"
            "zelkamo: ungültiger Wert »" +
                std::string(40, '1') + "...« (mehr als 255 Zeichen)\n");
  EXPECT_NE(session.out.find(result37), std::string::npos) << "the dialogue goes on";
  EXPECT_EQ(session.status, 0);
}

TEST(LineDialogue, ReadsAValueAsTheCommandLineDoes) {
  // Four spellings of 37: blanks are dropped even between digits, a plus sign is allowed, a comma
  // counts as the point, and an exponent is read with the carriage return before the line end
  // ignored.
  const Session session = converse("2\n 3 7 \n+37\n37,0\n3.7E1\r\n");
  EXPECT_EQ(afterMenu(session), lineMenuPrompt + "\n\n" + heading + celsiusPrompt + "\n" + result37 + celsiusPrompt +
                                    "\n" + result37 + celsiusPrompt + "\n" + result37 + celsiusPrompt + "\n" +
                                    result37 + celsiusPrompt + "\n");
}

TEST(LineDialogue, X87AFuelConsumptionOfZeroGivesTheScreensLineWithoutAResult) {
  // The result is inverse to the value, 10 giving 23.521, so 0 would divide by zero. The reason
  // takes the place of the result in the output, and neither the error text nor the status
  // changes.
  const Session session = converse("5\n0\n10\n");
  EXPECT_NE(session.out.find(fuelPrompt + "\n" + fuelOfZero + "\n" + fuelPrompt + "\n" +
                             " 10 miles/USgal = 23.521 l/100km\n"),
            std::string::npos)
      << session.out;
  EXPECT_EQ(session.err, "");
  EXPECT_EQ(session.status, 0) << "the screen shows the line and goes on";
}

// Only a value beyond what the screen's field can hold cannot be converted:
// its message stands in place of its line, the dialogue goes on, and the
// status says that a value failed.
TEST(LineDialogue, AValueThatCannotBeConvertedIsReportedAndEndsWithStatusOne) {
  struct Failing {
    std::string input;
    std::string message;
  };
  // 1E400 is beyond the double range as soon as it is read. 1E305 still fits a double, so there
  // the overflow comes from the conversion itself.
  for (const Failing& failing : {Failing{"2\n1E400\n37\n", "zelkamo: Überlauf bei Wert »1E400«\n"},
                                 Failing{"29\n1E305\n37\n", "zelkamo: Überlauf bei Wert »1E305«\n"}}) {
    const Session session = converse(failing.input);
    EXPECT_EQ(session.err, failing.message);
    // Answers are not echoed into the output, so a 37 between blanks can only come from a result
    // line, whatever the units.
    EXPECT_NE(session.out.find(" 37 "), std::string::npos) << "the next value is converted";
    // The later success of 37 does not reset the status.
    EXPECT_EQ(session.status, 1);
  }
}

TEST(LineDialogue, X87WritesTheNumberTextsOfAResultLineWithTheDecimalCommaWhenAsked) {
  LineDialogueOptions options = piped();
  options.decimalComma = true;
  const Session result = converse("2\n37.5\n", options);
  // Both numbers of the line change: 37.5 × 1.8 + 32 = 99.5, written as 99,5.
  EXPECT_NE(result.out.find("\n 37,5 \u00B0C = 99,5 \u00B0F(Fahrenh)\n"), std::string::npos) << result.out;
  const Session noResult = converse("5\n0\n", options);
  EXPECT_NE(noResult.out.find("\n 0 miles/USgal = Wert darf nicht 0 sein (Division durch Null)\n"), std::string::npos)
      << "the reason stands as it is:\n"
      << noResult.out;
}

TEST(LineDialogue, WritesAndReadsInTheUsersCharacterSet) {
  ZELKAMO_SKIP_WITHOUT_ICONV("ISO-8859-1", "ANSI_X3.4-1968");
  // The byte E4 is ä in ISO-8859-1. It is refused as a value, and the message must give back the
  // same single byte.
  const Session latin1 = converse("2\n37\n\xE4\n", piped(), "ISO-8859-1");
  EXPECT_NE(latin1.out.find("W\xE4hle die Umrechnungsart (1...96) oder [Esc] zum Beenden: \n"), std::string::npos);
  // The literals are split behind each B0 because a hex escape takes in all hex digits that
  // follow, and C and F are such digits.
  EXPECT_NE(latin1.out.find("Umrechnung \xB0"
                            "C -> \xB0"
                            "F(Fahrenh)\n"
                            "Gib die Temperatur in \xB0"
                            "C ein : \n 37 \xB0"
                            "C = 98.6 \xB0"
                            "F(Fahrenh)\n"),
            std::string::npos)
      << latin1.out;
  EXPECT_EQ(latin1.err, "zelkamo: ung\xFCltiger Wert \xBB\xE4\xAB\n");
  // ASCII has neither ä nor the degree sign, so the text falls back to "ae" and "Grad".
  const Session ascii = converse("2\n37\n", piped(), "ANSI_X3.4-1968");
  EXPECT_NE(ascii.out.find("Waehle die Umrechnungsart (1...96) oder [Esc] zum Beenden: \n"), std::string::npos);
  EXPECT_NE(ascii.out.find(" 37 GradC = 98.6 GradF(Fahrenh)\n"), std::string::npos) << ascii.out;
}

/// An input whose every read fails as a broken device's does.
class FailingInput : public std::streambuf {
 protected:
  // Works because the dialogue reads from the stream buffer itself; the read functions of a
  // std::istream would by default catch the exception and only set badbit.
  int_type underflow() override { throw InputReadError(EIO); }
};

TEST(LineDialogue, AnInputThatCannotBeReadIsReportedAndEndsWithStatusOne) {
  FailingInput in;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(runLineDialogue(piped(), in, out, err, UserCharset()), 1);
  EXPECT_EQ(err.str(), "zelkamo: Lesefehler auf der Standardeingabe (Ein-/Ausgabefehler)\n");
  EXPECT_NE(out.str().find(lineMenuPrompt), std::string::npos) << "the prompt stands before the message";
}

// The command line hands "--lines" to the dialogue with its own streams and
// character set; a command line without the dialogue does not know the option.
TEST(LineDialogueFromTheCommandLine, RunsOnTheCommandLinesStreams) {
  ZELKAMO_SKIP_WITHOUT_ICONV("ISO-8859-1");
  const std::vector<std::string_view> arguments = {"--lines"};
  std::istringstream in("2\n37\n");
  std::ostringstream out;
  std::ostringstream err;
  // The dialogue is passed in as a function. The second call below leaves it out, and the same
  // option then ends with status 2 as unknown.
  EXPECT_EQ(runCommandLine(arguments, in, out, err, UserCharset("ISO-8859-1"), startLineDialogue), 0) << err.str();
  EXPECT_NE(out.str().find(" 37 \xB0"
                           "C = 98.6 \xB0"
                           "F(Fahrenh)\n"),
            std::string::npos)
      << out.str();
  std::istringstream noInput;
  std::ostringstream noOut;
  std::ostringstream noErr;
  EXPECT_EQ(runCommandLine(arguments, noInput, noOut, noErr), 2);
  EXPECT_EQ(noErr.str(), "zelkamo: unbekannte Option \u00BB--lines\u00AB (Hilfe: zelkamo --help)\n");
}

TEST(LineDialogueFromTheCommandLine, WritesTheDecimalCommaWhereTheCallAsksForIt) {
  // The two options must work in either order.
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{"--comma", "--lines"}, {"--lines", "--comma"}}) {
    std::istringstream in("2\n37.5\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runCommandLine(arguments, in, out, err, UserCharset(), startLineDialogue), 0) << err.str();
    EXPECT_NE(out.str().find(" 37,5 \u00B0C = 99,5 \u00B0F(Fahrenh)\n"), std::string::npos) << out.str();
    // The value was typed with a point, so that spelling must not turn up anywhere in the output.
    EXPECT_EQ(out.str().find("37.5"), std::string::npos) << out.str();
  }
}

TEST(LineDialogueOptionsOfTheSurroundings, TakeTheWidthFromColumnsWhereItIsAWidth) {
  if (::isatty(STDOUT_FILENO) == 1) GTEST_SKIP() << "standard output is a terminal, whose width comes second";
  const char* before = std::getenv("COLUMNS");
  // Copied before the first setenv, which may invalidate the pointer that getenv returned.
  const std::string kept = before != nullptr ? before : "";
  struct Width {
    const char* columns;
    int width;
  };
  // Only a whole positive number in the range of int is taken. Zero, a negative number, letters,
  // trailing characters, an empty text and 99999999999, which is above 2147483647, all give 80.
  for (const Width& width : {Width{"100", 100}, Width{"45", 45}, Width{"0", 80}, Width{"-5", 80}, Width{"abc", 80},
                             Width{"12x", 80}, Width{"", 80}, Width{"99999999999", 80}}) {
    ::setenv("COLUMNS", width.columns, 1);
    // EXPECT rather than ASSERT, so that a failure still reaches the restoring of COLUMNS at the
    // end.
    EXPECT_EQ(lineDialogueOptions(RunLineDialogue{}).columns, width.width) << "COLUMNS=" << width.columns;
  }
  ::unsetenv("COLUMNS");
  EXPECT_EQ(lineDialogueOptions(RunLineDialogue{}).columns, 80);
  // Later tests in this process see the variable as it was; if it was not set before, it stays
  // unset.
  if (before != nullptr) ::setenv("COLUMNS", kept.c_str(), 1);
}

}  // namespace
}  // namespace zelkamo::testing
