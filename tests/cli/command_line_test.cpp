// The command line run in-process: arguments and input lines to the exact
// standard output, the message on standard error and the exit code.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo {
namespace {

struct Outcome {
  std::string out;
  std::string err;
  int exitCode;
};

Outcome runWith(const std::vector<std::string>& arguments, const std::string& input = "") {
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = runCommandLine(views, in, out, err);
  return {out.str(), err.str(), exitCode};
}

struct CommandCase {
  std::string name;
  std::vector<std::string> arguments;
  std::string input;
  std::string out;          ///< the whole of standard output
  std::string errFragment;  ///< empty: standard error stays empty
  int exitCode;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class CommandLineCase : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLineCase, WritesTheLinesTheMessageAndTheExitCode) {
  const CommandCase& c = GetParam();
  const Outcome run = runWith(c.arguments, c.input);
  EXPECT_EQ(run.out, c.out);
  if (c.errFragment.empty()) {
    EXPECT_EQ(run.err, "");
  } else {
    EXPECT_NE(run.err.find(c.errFragment), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
  EXPECT_EQ(run.exitCode, c.exitCode);
}

const std::string celsius37 = " 37 \u00B0C = 98.6 \u00B0F(Fahrenh)\n";
const std::string celsius100 = " 100 \u00B0C = 212 \u00B0F(Fahrenh)\n";
const std::string divisionByZero = "Division durch Null in Modul ZELKAMO  an Adresse 0A00:0004\n";
const std::string overflowOnReading = "\u00DCberlauf in Modul ZELKAMO  an Adresse 0A00:000A\n";
const std::string digits255 = std::string(254, '0') + "1";

INSTANTIATE_TEST_SUITE_P(
    Conversions, CommandLineCase,
    ::testing::Values(
        CommandCase{"CelsiusToFahrenheit", {"2", "37"}, "", celsius37, "", 0},
        CommandCase{"SeveralValues",
                    {"1", "212", "32", "0"},
                    "",
                    " 212 \u00B0F(Fahrenh) = 100 \u00B0C\n"
                    " 32 \u00B0F(Fahrenh) = 0 \u00B0C\n"
                    " 0 \u00B0F(Fahrenh) = -17.777778 \u00B0C\n",
                    "",
                    0},
        CommandCase{"UnitWithLeadingBlank", {"95", "1"}, "", " 1 rad(Radian) = 57.2958  \u00B0 (Grad)\n", "", 0},
        CommandCase{"FuelForward", {"5", "23.521"}, "", " 23.521 miles/USgal = 10 l/100km\n", "", 0},
        CommandCase{"FuelBackward", {"6", "10"}, "", " 10 l/100km = 23.521 miles/USgal\n", "", 0},
        CommandCase{"SecondPointEndsTheNumber", {"2", "1.2.3"}, "", " 1.2 \u00B0C = 34.16 \u00B0F(Fahrenh)\n", "", 0},
        CommandCase{"LeadingAndTrailingZeros", {"2", "007.50"}, "", " 7.5 \u00B0C = 45.5 \u00B0F(Fahrenh)\n", "", 0},
        CommandCase{"EmptyValueIsZero", {"2", ""}, "", " 0 \u00B0C = 32 \u00B0F(Fahrenh)\n", "", 0},
        CommandCase{"NegativeValue", {"2", "-40"}, "", "-40 \u00B0C = -40 \u00B0F(Fahrenh)\n", "", 0},
        CommandCase{"ExponentE", {"2", "1e2"}, "", celsius100, "", 0},
        CommandCase{"ExponentD", {"2", "1D2"}, "", celsius100, "", 0},
        CommandCase{"SignedExponentAndPlus", {"2", "+1E-1"}, "", " .1 \u00B0C = 32.18 \u00B0F(Fahrenh)\n", "", 0},
        CommandCase{"CommaIsAPoint", {"2", "1,5"}, "", " 1.5 \u00B0C = 34.7 \u00B0F(Fahrenh)\n", "", 0},
        CommandCase{"LongestValueIsReadWhole", {"2", digits255}, "", " 1 \u00B0C = 33.8 \u00B0F(Fahrenh)\n", "", 0}),
    testing::caseName);

INSTANTIATE_TEST_SUITE_P(
    X87RuntimeErrors, CommandLineCase,
    ::testing::Values(CommandCase{"DivisionByZero", {"5", "0"}, "", "", divisionByZero, 1},
                      CommandCase{"DivisionByZeroAfterAGoodValue", {"5", "10", "0"}, "", "", divisionByZero, 1},
                      CommandCase{"ValueBeyondTheDoubleRange", {"2", "1E400"}, "", "", overflowOnReading, 1},
                      CommandCase{"ResultBeyondTheDoubleRange",
                                  {"29", "1E308"},
                                  "",
                                  "",
                                  "\u00DCberlauf in Modul ZELKAMO  an Adresse 0A00:0005\n",
                                  1}),
    testing::caseName);

INSTANTIATE_TEST_SUITE_P(
    WrongCalls, CommandLineCase,
    ::testing::Values(
        CommandCase{"InnerBlank", {"2", "1 2"}, "", "", "zelkamo: ung\u00FCltiger Wert \u00BB1 2\u00AB", 2},
        CommandCase{"Letters", {"2", "abc"}, "", "", "ung\u00FCltiger Wert \u00BBabc\u00AB", 2},
        CommandCase{"LetterBehindDigits", {"2", "1x"}, "", "", "ung\u00FCltiger Wert \u00BB1x\u00AB", 2},
        CommandCase{"ExponentWithoutDigits", {"2", "1E"}, "", "", "ung\u00FCltiger Wert \u00BB1E\u00AB", 2},
        CommandCase{"ExponentSignWithoutDigits", {"2", "1e+"}, "", "", "ung\u00FCltiger Wert", 2},
        CommandCase{"TwoSigns", {"2", "--5"}, "", "", "ung\u00FCltiger Wert", 2},
        CommandCase{"ValueTooLong", {"2", digits255 + "0"}, "", "", "(mehr als 255 Zeichen)", 2},
        CommandCase{"ControlCharactersAreShownEscaped", {"2", "\x1B[31m"}, "", "", "\u00BB\\x1B[31m\u00AB", 2},
        CommandCase{"NothingWrittenBeforeAWrongValue", {"2", "37", "abc"}, "", "", "\u00BBabc\u00AB", 2},
        CommandCase{"MenuNumberZero", {"0", "1"}, "", "", "ung\u00FCltige Umrechnungsnummer \u00BB0\u00AB", 2},
        CommandCase{
            "MenuNumberAboveTheMenu", {"97", "1"}, "", "", "ung\u00FCltige Umrechnungsnummer \u00BB97\u00AB", 2},
        CommandCase{"MenuNumberNotWhole", {"2.0", "1"}, "", "", "Umrechnungsnummer \u00BB2.0\u00AB", 2},
        CommandCase{"MenuNumberNegative", {"-5", "1"}, "", "", "Umrechnungsnummer \u00BB-5\u00AB", 2},
        CommandCase{"MenuNumberHuge", {"99999999999999999999", "1"}, "", "", "Umrechnungsnummer", 2},
        CommandCase{"NoValue", {"2"}, "", "", "Werte fehlen", 2},
        CommandCase{"StandardInputAmongValues", {"2", "-", "37"}, "", "", "nur als einziger Wert", 2},
        CommandCase{"UnknownOption", {"--foo"}, "", "", "unbekannte Option \u00BB--foo\u00AB", 2},
        CommandCase{"OptionWithArguments", {"--list", "2"}, "", "", "erwartet keine weiteren Argumente", 2}),
    testing::caseName);

INSTANTIATE_TEST_SUITE_P(
    StandardInput, CommandLineCase,
    ::testing::Values(CommandCase{"LinesEmptyLinesCarriageReturnsAndALastLineWithoutEnd",
                                  {"2", "-"},
                                  "37\n\n100\r\n-40\n5",
                                  celsius37 + " 0 \u00B0C = 32 \u00B0F(Fahrenh)\n" + celsius100 +
                                      "-40 \u00B0C = -40 \u00B0F(Fahrenh)\n 5 \u00B0C = 41 \u00B0F(Fahrenh)\n",
                                  "",
                                  0},
                      CommandCase{"NoInputNoLines", {"2", "-"}, "", "", "", 0},
                      CommandCase{"LongestLineWithCarriageReturn",
                                  {"2", "-"},
                                  digits255 + "\r\n",
                                  " 1 \u00B0C = 33.8 \u00B0F(Fahrenh)\n",
                                  "",
                                  0},
                      CommandCase{"LineTooLong",
                                  {"2", "-"},
                                  "37\n" + digits255 + "00000\n",
                                  celsius37,
                                  "in Zeile 2 (mehr als 255 Zeichen)",
                                  2},
                      CommandCase{"WrongLineKeepsTheLinesBefore",
                                  {"2", "-"},
                                  "37\nx\n100\n",
                                  celsius37,
                                  "zelkamo: ung\u00FCltiger Wert \u00BBx\u00AB in Zeile 2",
                                  2},
                      CommandCase{"X87DivisionByZeroKeepsTheLinesBefore",
                                  {"5", "-"},
                                  "10\n0\n20\n",
                                  " 10 miles/USgal = 23.521 l/100km\n",
                                  divisionByZero,
                                  1}),
    testing::caseName);

TEST(CommandLineTexts, VersionIsTheProjectVersion) {
  const Outcome run = runWith({"--version"});
  EXPECT_EQ(run.out, "zelkamo " ZELKAMO_TEST_VERSION "\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exitCode, 0);
}

TEST(CommandLineTexts, HelpIsGermanUtf8InLinesForBothOptionNames) {
  for (const std::string option : {"--help", "-h"}) {
    const Outcome run = runWith({option});
    EXPECT_EQ(run.out.rfind("Aufruf: zelkamo", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("Men\u00FC"), std::string::npos);
    EXPECT_NE(run.out.find("zelkamo N -"), std::string::npos);
    // Line ends are line feeds, not the code page's glyph of byte 10.
    EXPECT_EQ(run.out.find("\u25D9"), std::string::npos);
    EXPECT_EQ(run.out.back(), '\n');
    EXPECT_EQ(run.exitCode, 0);
  }
}

/// The lines of a text, each without its line feed.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(CommandLineTexts, ListShowsEveryConversionInMenuOrder) {
  const Outcome run = runWith({"--list"});
  ASSERT_EQ(run.exitCode, 0);
  const std::vector<std::string> lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 96u);
  EXPECT_EQ(lines[0], " 1  Temperatur      \u00B0F(Fahrenh)\u2500\u25BA \u00B0C");
  EXPECT_EQ(lines[1], " 2  Temperatur      \u00B0C         \u2500\u25BA \u00B0F(Fahrenh)");
  EXPECT_EQ(lines[94], "95  Winkel          rad(Radian)\u2500\u25BA  \u00B0 (Grad)");
  EXPECT_EQ(lines[95], "96  Winkel           \u00B0 (Grad)  \u2500\u25BA rad(Radian)");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    EXPECT_EQ(lines[i].substr(0, 2), std::string(2 - number.size(), ' ') + number) << lines[i];
    EXPECT_NE(lines[i].back(), ' ') << lines[i];
  }
}

/// A stream buffer that refuses every byte, as a full disk does.
class RefusingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(CommandLineOutput, RefusedOutputIsAFailureWithAMessage) {
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{"2", "37"}, std::vector<std::string_view>{"--list"}}) {
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::istringstream in;
    std::ostringstream err;
    EXPECT_EQ(runCommandLine(arguments, in, out, err), 1);
    EXPECT_EQ(err.str(), "zelkamo: Die Ausgabe lie\u00DF sich nicht schreiben.\n");
  }
}

}  // namespace
}  // namespace zelkamo
