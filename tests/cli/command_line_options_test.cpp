// The command line's options as the table of options gives them: the decimal
// comma in every call form, "--" behind an option, the options that exclude
// each other, the screen's option handed to the program's screen, and the help
// that lists every row. ("--json" is read back by jq in json_lines_test.sh.)
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.hpp"
#include "cli/option_table.hpp"
#include "runtime/charset/cp850.hpp"
#include "tests/cli/command_line_cases.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo::testing {
namespace {

// 37.5 * 9 / 5 + 32 = 99.5, written with commas. The leading blank stands where a minus sign
// would: the standard input case expects "-,5" without it. The line feed belongs to the text,
// since a case compares the whole of standard output and may join a further line on.
const std::string commaCelsius37_5 = " 37,5 \u00B0C = 99,5 \u00B0F(Fahrenh)\n";

// "--comma": the numbers of the result lines and of "-t" with a comma, in
// every call form; the units, the messages and the statuses as without it.
INSTANTIATE_TEST_SUITE_P(
    DecimalComma, CommandLineCase,
    ::testing::Values(
        CommandCase{"ByMenuNumber", {"--comma", "2", "37.5"}, "", commaCelsius37_5, "", 0},
        CommandCase{"BehindTheValues", {"2", "37,5", "--comma"}, "", commaCelsius37_5, "", 0},
        CommandCase{"ByUnitNames", {"C", "--comma", "F", "37.5"}, "", commaCelsius37_5, "", 0},
        CommandCase{"StandardInput",
                    {"--comma", "2", "-"},
                    "37.5\n-.5\nx\n",
                    commaCelsius37_5 + "-,5 \u00B0C = 31,1 \u00B0F(Fahrenh)\n",
                    "ung\u00FCltiger Wert \u00BBx\u00AB in Zeile 3",
                    2},
        CommandCase{"NumbersOnly", {"-t", "--comma", "30", "1", "12345"}, "", "0,0001\n1,2345\n", "", 0},
        CommandCase{"ExponentOfTheTypedValue",
                    {"--comma", "30", "1.5E20"},
                    "",
                    " 1,5D+20 m\u00B2 = 15000000000000000 ha\n",
                    "",
                    0},
        CommandCase{
            "UnitsKeepTheirPoints", {"--comma", "ft.lb", "Nm", "1.5"}, "", " 1,5 ft\u00B7lb = 2,033727 Nm\n", "", 0},
        CommandCase{"X87DivisionByZeroHasItsMessage",
                    {"--comma", "5", "0", "10.5"},
                    "",
                    " 10,5 miles/USgal = 22,400952 l/100km\n",
                    "Division durch Null bei Wert \u00BB0\u00AB",
                    1},
        CommandCase{"Latin1",
                    {"--comma", "2", "37.5"},
                    "",
                    " 37,5 \xB0"
                    "C = 99,5 \xB0"
                    "F(Fahrenh)\n",
                    "",
                    0,
                    1,
                    "ISO-8859-1"}),
    testing::caseName);

// The options in other places, and the calls that the table makes wrong.
INSTANTIATE_TEST_SUITE_P(
    OptionPlaces, CommandLineCase,
    ::testing::Values(
        CommandCase{"SettingsBeforeTheOptionsEnd", {"--comma", "-t", "--", "2", "-40.5"}, "", "-40,9\n", "", 0},
        CommandCase{"UnitsBehindTheOptionsEnd", {"--units", "--", "mpg"}, "", "l/100km\n", "", 0},
        CommandCase{"TerseAndJson", {"-t", "--json", "2", "37"}, "", "", "\u00BB-t\u00AB und \u00BB--json\u00AB", 2},
        CommandCase{"NoMouseWithValues",
                    {"--no-mouse", "2", "37"},
                    "",
                    "",
                    "\u00BB--no-mouse\u00AB gilt nur f\u00FCr den Bildschirm",
                    2},
        CommandCase{"NoMouseWithAList",
                    {"--list", "--no-mouse"},
                    "",
                    "",
                    "\u00BB--no-mouse\u00AB gilt nur f\u00FCr den Bildschirm",
                    2},
        CommandCase{"TerseAndJsonWithTheScreen",
                    {"-t", "--json", "--no-mouse"},
                    "",
                    "",
                    "\u00BB-t\u00AB und \u00BB--json\u00AB",
                    2},
        CommandCase{
            "TerseAndJsonWithAList", {"--list", "-t", "--json"}, "", "", "\u00BB-t\u00AB und \u00BB--json\u00AB", 2},
        CommandCase{"SettingsThatAListDoesNotUse", {"-t", "--comma", "--units", "mpg"}, "", "l/100km\n", "", 0},
        CommandCase{"CommaAlone", {"--comma"}, "", "", "Umrechnung fehlt", 2},
        CommandCase{"JsonAlone", {"--json"}, "", "", "Umrechnung fehlt", 2},
        CommandCase{"NoScreenOptionBehindTheOptionsEnd",
                    {"--", "--no-mouse"},
                    "",
                    "",
                    "ung\u00FCltige Umrechnungsnummer \u00BB--no-mouse\u00AB",
                    2},
        CommandCase{"ScreenWhereTheCommandLineRunsWithoutOne", {"--no-mouse"}, "", "", "keinen Bildschirmdialog", 2}),
    testing::caseName);

// The plain list is the yardstick for the same request with "--" behind it, once also with a
// setting in front that a list does not use. It has to succeed with some text first; otherwise two
// empty outputs would count as equal.
TEST(CommandLineOptions, OptionsEndBehindARequestEndsNothingButTheOptions) {
  const Outcome plain = runWith({"--list"});
  ASSERT_EQ(plain.exitCode, 0);
  ASSERT_FALSE(plain.out.empty());
  // The first element has to name its type, since the element type of the list is deduced from it;
  // the bare braces behind it are then converted to the same vector type.
  for (const std::vector<std::string>& call : {std::vector<std::string>{"--list", "--"}, {"-t", "--list", "--"}}) {
    const Outcome ended = runWith(call);
    EXPECT_EQ(ended.out, plain.out) << call.front();
    EXPECT_EQ(ended.err, "") << call.front();
    EXPECT_EQ(ended.exitCode, 0) << call.front();
  }
}

/// A run in-process with a screen that notes how it was asked for.
struct ScreenRun {
  int exitCode;
  // Stays empty as long as the screen was not asked for, which is how a test sees that a call did
  // not reach it.
  std::optional<StartScreen> started;
  std::string out;
  std::string err;
};

// Runs the command line on string streams and hands it a screen that opens nothing: the lambda
// records the request and returns at once. The result tells apart a call that reached the screen
// and one that was answered with text or a message.
ScreenRun runForTheScreen(const std::vector<std::string_view>& arguments) {
  ScreenRun run{0, std::nullopt, "", ""};
  // Holds the run by reference, so the run has to exist before the call and outlive it. The
  // request is copied, so that the test can look at it after runCommandLine has returned.
  const ScreenStart screen = [&run](const StartScreen& request) {
    run.started = request;
    // The command line's own statuses in these tests are 0, 1 and 2, so a 7 that comes back can be
    // told from them: it shows that the screen's exit code is passed on unchanged.
    return 7;
  };
  // Empty, so a call that read standard input would meet its end at once instead of waiting.
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  run.exitCode = runCommandLine(arguments, in, out, err, UserCharset(), {}, screen);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The option by itself starts the screen, with or without "--" behind it, and nothing is written
// on either stream. The last two calls show the reverse: as soon as values are given the screen is
// not started, whether or not the option stands in front.
TEST(CommandLineOptions, NoMouseAloneStartsTheScreenWithoutTheMouse) {
  for (const std::vector<std::string_view>& call :
       {std::vector<std::string_view>{"--no-mouse"}, {"--no-mouse", "--"}}) {
    const ScreenRun run = runForTheScreen(call);
    // Has to stop the test here, since the next line reads through the optional.
    ASSERT_TRUE(run.started.has_value()) << call.size();
    EXPECT_FALSE(run.started->mouse);
    EXPECT_EQ(run.exitCode, 7) << "the screen's exit code";
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
  }
  EXPECT_FALSE(runForTheScreen({"--no-mouse", "2", "37"}).started.has_value());
  EXPECT_FALSE(runForTheScreen({"2", "37"}).started.has_value());
}

/// The number of characters of a UTF-8 text (each one cell wide in the help).
std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
  return count;
}

// Goes by the rows of the table, so a new row without its line in the help fails here without a
// change to the test.
TEST(CommandLineOptions, HelpListsEveryOptionWithItsDescriptionWithin80Columns) {
  const std::vector<std::string> lines = linesOf(runWith({"--help"}).out);
  for (const OptionRow& row : optionTable()) {
    const std::string description = utf8Of(row.description);
    // The line has to hold the long name and end with the complete description, so a description
    // that is wrapped onto a second line is not found.
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& shown) {
      return shown.find(std::string(row.name)) != std::string::npos && shown.ends_with(description);
    });
    // The checks below read through the iterator, so a missing line must end the test.
    ASSERT_NE(line, lines.end()) << row.name;
    if (!row.shortName.empty()) {
      EXPECT_NE(line->find(std::string(row.shortName) + ", "), std::string::npos) << *line;
    }
    if (!row.argument.empty()) {
      EXPECT_NE(line->find(row.argument), std::string::npos) << *line;
    }
  }
  // Measured in characters, as a German line with umlauts has more bytes than columns.
  for (const std::string& line : lines) EXPECT_LE(characterCount(line), 80u) << line;
}

}  // namespace
}  // namespace zelkamo::testing
