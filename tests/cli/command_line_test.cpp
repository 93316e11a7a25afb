// The command line run in-process: arguments and input lines to the exact
// standard output, the messages on standard error and the exit code.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.hpp"
#include "conversion/result_line.hpp"
#include "runtime/charset/cp850.hpp"
#include "runtime/charset/user_charset.hpp"
#include "runtime/io/descriptor_streams.hpp"
#include "tests/cli/command_run.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/iconv_probe.hpp"

namespace zelkamo {
namespace {

// One call and what is expected of it. The cases fill it by position, so the order of the fields
// is part of each table below: a new field belongs at the end with a default, and a case that
// names a codeset has to give messageLines as well, as in "0, 1, latin1".
struct CommandCase {
  std::string name;
  std::vector<std::string> arguments;
  // Handed over byte for byte as standard input, so line ends, a byte order mark and a last line
  // without its end are written out in the cases.
  std::string input;
  std::string out;          ///< the whole of standard output
  std::string errFragment;  ///< in the first message line; empty: standard error stays empty
  // In the tables, 0 stands for a call without messages, 1 for a value that could not be converted
  // and 2 for a wrong call or a wrong line. If both kinds of fault occur on standard input, 1
  // wins.
  int exitCode;
  std::size_t messageLines = 1;   ///< lines on standard error when errFragment is given
  std::string codeset = "UTF-8";  ///< the user's character set, of the texts above too
};

// GoogleTest finds this function through the namespace of CommandCase, so the two have to stay
// together. It makes a failure show the case's name instead of the raw bytes of the struct.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

// Has no state of its own; it ties the one test body below to the tables that are instantiated on
// it.
class CommandLineCase : public ::testing::TestWithParam<CommandCase> {};

// Runs a case once through runWith and compares standard output exactly, but standard error in
// part: of the first message a fragment, of the others the number and the prefix. The texts of
// later messages are therefore not pinned down by a case.
TEST_P(CommandLineCase, WritesTheLinesTheMessagesAndTheExitCode) {
  const CommandCase& c = GetParam();
  ZELKAMO_SKIP_WITHOUT_ICONV(c.codeset);
  const Outcome run = runWith(c.arguments, c.input, c.codeset);
  EXPECT_EQ(run.out, c.out);
  // An empty fragment is a demand for silence, not a missing check: a case that expects a message
  // has to name a piece of it.
  if (c.errFragment.empty()) {
    EXPECT_EQ(run.err, "");
  } else {
    const std::vector<std::string> messages = linesOf(run.err);
    // Ends the test on a wrong number, since front() and back() below need at least one message.
    // With messageLines at its default of 1 a second message is a failure too.
    ASSERT_EQ(messages.size(), c.messageLines) << run.err;
    EXPECT_NE(messages.front().find(c.errFragment), std::string::npos) << run.err;
    // Searching backwards from position 0 can match at position 0 alone, so the result 0 means
    // that the line begins with the program's name.
    for (const std::string& message : messages) EXPECT_EQ(message.rfind("zelkamo: ", 0), 0u) << message;
    // The last message has to be closed by a line feed as well, so that a shell prompt does not
    // end up behind it.
    EXPECT_EQ(run.err.back(), '\n');
  }
  // Reached after a difference in the texts too, as those are EXPECT checks; a failure then shows
  // the status along with them.
  EXPECT_EQ(run.exitCode, c.exitCode);
}

// 37 * 9 / 5 + 32 = 98.6. The blank in front of the number stands in the place of a sign: the line
// for -40 begins with "-40" and has no blank.
const std::string celsius37 = " 37 \u00B0C = 98.6 \u00B0F(Fahrenh)\n";
const std::string celsius100 = " 100 \u00B0C = 212 \u00B0F(Fahrenh)\n";
const std::string fuel10 = " 10 miles/USgal = 23.521 l/100km\n";
const std::string fuel20 = " 20 miles/USgal = 11.7605 l/100km\n";
const std::string digits255 = std::string(254, '0') + "1";

// How a typed number is read. Blanks and tabs inside it drop out, so "- 4 0" is -40 and "1 E 2" is
// 100; a comma counts as the point, so "1,5" gives 1.5 * 9 / 5 + 32 = 34.7; E and D in either
// place mark an exponent. A negative value needs no "--" in front, and of two "--" the second is
// already a value, and a wrong one.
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
        CommandCase{"BlanksInsideTheNumberAsTheScreenReadsThem",
                    {"2", "1 000", "- 4 0", "1 E 2"},
                    "",
                    " 1000 \u00B0C = 1832 \u00B0F(Fahrenh)\n-40 \u00B0C = -40 \u00B0F(Fahrenh)\n" + celsius100,
                    "",
                    0},
        CommandCase{"BlanksAroundTheValue", {"2", " 37", "37  "}, "", celsius37 + celsius37, "", 0},
        CommandCase{"TabsAreBlanks",
                    {"2", "\t37", "1\t000", "37\t"},
                    "",
                    celsius37 + " 1000 \u00B0C = 1832 \u00B0F(Fahrenh)\n" + celsius37,
                    "",
                    0},
        CommandCase{"PointBehindTheDigits", {"2", "5."}, "", " 5 \u00B0C = 41 \u00B0F(Fahrenh)\n", "", 0},
        CommandCase{"LeadingAndTrailingZeros", {"2", "007.50"}, "", " 7.5 \u00B0C = 45.5 \u00B0F(Fahrenh)\n", "", 0},
        CommandCase{"NegativeValue", {"2", "-40"}, "", "-40 \u00B0C = -40 \u00B0F(Fahrenh)\n", "", 0},
        CommandCase{"ExponentE", {"2", "1e2"}, "", celsius100, "", 0},
        CommandCase{"ExponentD", {"2", "1D2"}, "", celsius100, "", 0},
        CommandCase{"SignedExponentAndPlus", {"2", "+1E-1"}, "", " .1 \u00B0C = 32.18 \u00B0F(Fahrenh)\n", "", 0},
        CommandCase{"CommaIsAPoint", {"2", "1,5"}, "", " 1.5 \u00B0C = 34.7 \u00B0F(Fahrenh)\n", "", 0},
        CommandCase{"LongestValueIsReadWhole", {"2", digits255}, "", " 1 \u00B0C = 33.8 \u00B0F(Fahrenh)\n", "", 0},
        CommandCase{
            "OptionsEndBeforeANegativeValue", {"2", "--", "-40"}, "", "-40 \u00B0C = -40 \u00B0F(Fahrenh)\n", "", 0},
        CommandCase{"OptionsEndBeforeTheMenuNumber", {"--", "2", "37"}, "", celsius37, "", 0},
        CommandCase{
            "OnlyTheFirstOptionsEndIsTaken", {"2", "--", "--"}, "", "", "ung\u00FCltiger Wert \u00BB--\u00AB", 2}),
    testing::caseName);

// "-t" and "--terse": the result's number text alone, with every message and
// status as without it.
INSTANTIATE_TEST_SUITE_P(
    TerseResults, CommandLineCase,
    ::testing::Values(
        CommandCase{"ShortOption", {"-t", "2", "37", "-40"}, "", "98.6\n-40\n", "", 0},
        CommandCase{"LongOptionAfterTheValues", {"2", "37", "--terse"}, "", "98.6\n", "", 0},
        CommandCase{"EightSignificantDigits", {"-t", "10", "100"}, "", "62.137173\n", "", 0},
        CommandCase{"ByUnitNames", {"--terse", "km/h", "miles/h", "100"}, "", "62.137173\n", "", 0},
        CommandCase{"StandardInput", {"-t", "2", "-"}, "37\nx\n100\n", "98.6\n212\n", "\u00BBx\u00AB in Zeile 2", 2},
        CommandCase{"X87DivisionByZeroHasItsMessage",
                    {"-t", "5", "10", "0"},
                    "",
                    "23.521\n",
                    "Division durch Null bei Wert \u00BB0\u00AB",
                    1},
        CommandCase{"BehindTheOptionsEndAValue", {"2", "--", "-t"}, "", "", "ung\u00FCltiger Wert \u00BB-t\u00AB", 2},
        CommandCase{"WithoutAConversion", {"-t"}, "", "", "Umrechnung fehlt (zelkamo N WERT...", 2},
        CommandCase{"OptionsEndWithoutAConversion", {"--"}, "", "", "Umrechnung fehlt", 2},
        CommandCase{
            "NoOptionBehindTheOptionsEnd", {"--", "--list"}, "", "", "Umrechnungsnummer \u00BB--list\u00AB", 2}),
    testing::caseName);

// A value that cannot be converted has its message instead of its line; the
// others are converted, and the status is 1 at the end.
INSTANTIATE_TEST_SUITE_P(
    X87RuntimeErrors, CommandLineCase,
    ::testing::Values(
        CommandCase{"DivisionByZero", {"5", "0"}, "", "", "zelkamo: Division durch Null bei Wert \u00BB0\u00AB", 1},
        CommandCase{"DivisionByZeroBetweenGoodValues",
                    {"5", "10", "0", "20"},
                    "",
                    fuel10 + fuel20,
                    "Division durch Null bei Wert \u00BB0\u00AB",
                    1},
        CommandCase{"ValueBeyondTheDoubleRange", {"2", "1E400"}, "", "", "\u00DCberlauf bei Wert \u00BB1E400\u00AB", 1},
        CommandCase{
            "ResultBeyondTheDoubleRange", {"29", "1E308"}, "", "", "\u00DCberlauf bei Wert \u00BB1E308\u00AB", 1},
        CommandCase{"EachFailingValueHasItsMessage",
                    {"5", "0", "10", "1e400"},
                    "",
                    fuel10,
                    "Division durch Null bei Wert \u00BB0\u00AB",
                    1,
                    2}),
    testing::caseName);

// Wrong calls end with status 2, one message and no output, because the arguments are checked as a
// whole before the first result is written: "37 abc" gives no line for 37, and in "5 0 abc" the
// wrong "abc" is reported, not the division by zero, which would give 1. Standard input differs
// here, as its good lines are converted around a wrong one. Control and invisible characters come
// back in the message as escapes, not as themselves.
INSTANTIATE_TEST_SUITE_P(
    WrongCalls, CommandLineCase,
    ::testing::Values(
        CommandCase{
            "SecondPointIsNotCutShort", {"2", "1.2.3"}, "", "", "zelkamo: ung\u00FCltiger Wert \u00BB1.2.3\u00AB", 2},
        CommandCase{
            "ThousandsPointAndDecimalComma", {"2", "1.000,5"}, "", "", "ung\u00FCltiger Wert \u00BB1.000,5\u00AB", 2},
        CommandCase{"UnitBehindTheNumber", {"2", "3 kg"}, "", "", "ung\u00FCltiger Wert \u00BB3 kg\u00AB", 2},
        CommandCase{"TypeSignBehindTheNumber", {"2", "12#"}, "", "", "ung\u00FCltiger Wert \u00BB12#\u00AB", 2},
        CommandCase{"InvisibleFormatCharacterIsShownByItsNumber",
                    {"2", "1\u202E2"},
                    "",
                    "",
                    "ung\u00FCltiger Wert \u00BB1\\u{202E}2\u00AB",
                    2},
        CommandCase{"Letters", {"2", "abc"}, "", "", "ung\u00FCltiger Wert \u00BBabc\u00AB", 2},
        CommandCase{"LetterBehindDigits", {"2", "1x"}, "", "", "ung\u00FCltiger Wert \u00BB1x\u00AB", 2},
        CommandCase{"ExponentWithoutDigits", {"2", "1E"}, "", "", "ung\u00FCltiger Wert \u00BB1E\u00AB", 2},
        CommandCase{"ExponentSignWithoutDigits", {"2", "1e+"}, "", "", "ung\u00FCltiger Wert", 2},
        CommandCase{"TwoSigns", {"2", "--5"}, "", "", "ung\u00FCltiger Wert", 2},
        CommandCase{"EmptyValue", {"2", ""}, "", "", "ung\u00FCltiger Wert \u00BB\u00AB", 2},
        CommandCase{"ExponentWithoutNumber", {"2", "e5"}, "", "", "ung\u00FCltiger Wert \u00BBe5\u00AB", 2},
        CommandCase{"PointAlone", {"2", "."}, "", "", "ung\u00FCltiger Wert \u00BB.\u00AB", 2},
        CommandCase{"SignAlone", {"2", "+"}, "", "", "ung\u00FCltiger Wert \u00BB+\u00AB", 2},
        CommandCase{"DigitOnlyBehindTheSecondPoint", {"2", ".,5"}, "", "", "ung\u00FCltiger Wert \u00BB.,5\u00AB", 2},
        CommandCase{"ValueTooLong", {"2", digits255 + "0"}, "", "", "(mehr als 255 Zeichen)", 2},
        CommandCase{"ControlCharactersAreShownEscaped", {"2", "\x1B[31m"}, "", "", "\u00BB\\x1B[31m\u00AB", 2},
        CommandCase{"NothingWrittenBeforeAWrongValue", {"2", "37", "abc"}, "", "", "\u00BBabc\u00AB", 2},
        CommandCase{"WrongValueStopsEvenAFailingOne", {"5", "0", "abc"}, "", "", "\u00BBabc\u00AB", 2},
        CommandCase{"MenuNumberZero", {"0", "1"}, "", "", "ung\u00FCltige Umrechnungsnummer \u00BB0\u00AB", 2},
        CommandCase{
            "MenuNumberAboveTheMenu", {"97", "1"}, "", "", "ung\u00FCltige Umrechnungsnummer \u00BB97\u00AB", 2},
        CommandCase{"MenuNumberNotWhole", {"2.0", "1"}, "", "", "Umrechnungsnummer \u00BB2.0\u00AB", 2},
        CommandCase{"MenuNumberNegative", {"-5", "1"}, "", "", "Umrechnungsnummer \u00BB-5\u00AB", 2},
        CommandCase{"MenuNumberHuge", {"99999999999999999999", "1"}, "", "", "Umrechnungsnummer", 2},
        CommandCase{"NoValue", {"2"}, "", "", "Werte fehlen (zelkamo N WERT... oder zelkamo N -)", 2},
        CommandCase{"StandardInputAmongValues", {"2", "-", "37"}, "", "", "nur als einziger Wert", 2},
        CommandCase{"UnknownOption", {"--foo"}, "", "", "unbekannte Option \u00BB--foo\u00AB", 2},
        CommandCase{"OptionWithArguments", {"--list", "2"}, "", "", "erwartet keine weiteren Argumente", 2},
        CommandCase{"UnitsWithTwoNames", {"--units", "C", "F"}, "", "", "erwartet keine weiteren Argumente", 2}),
    testing::caseName);

// Each line of standard input is converted or reported on its own: a wrong
// line gives status 2, a line that cannot be converted status 1, which wins.
INSTANTIATE_TEST_SUITE_P(
    StandardInput, CommandLineCase,
    ::testing::Values(
        CommandCase{"LinesCarriageReturnsAndALastLineWithoutEnd",
                    {"2", "-"},
                    "37\n100\r\n-40\n5",
                    celsius37 + celsius100 + "-40 \u00B0C = -40 \u00B0F(Fahrenh)\n 5 \u00B0C = 41 \u00B0F(Fahrenh)\n",
                    "",
                    0},
        CommandCase{"NoInputNoLines", {"2", "-"}, "", "", "", 0},
        CommandCase{"ByteOrderMarkAndBlanksAroundAValue",
                    {"2", "-"},
                    "\xEF\xBB\xBF"
                    "37\n 100 \r\n1 000\n",
                    celsius37 + celsius100 + " 1000 \u00B0C = 1832 \u00B0F(Fahrenh)\n",
                    "",
                    0},
        CommandCase{"ByteOrderMarkOnlyAtTheStart",
                    {"2", "-"},
                    "37\n\xEF\xBB\xBF"
                    "100\n",
                    celsius37,
                    "ung\u00FCltiger Wert \u00BB\\u{FEFF}100\u00AB in Zeile 2",
                    2},
        CommandCase{"LineWithASecondPointIsReported",
                    {"2", "-"},
                    "1.2.3\n37\n",
                    celsius37,
                    "ung\u00FCltiger Wert \u00BB1.2.3\u00AB in Zeile 1",
                    2},
        CommandCase{"LongestLineWithCarriageReturn",
                    {"2", "-"},
                    digits255 + "\r\n",
                    " 1 \u00B0C = 33.8 \u00B0F(Fahrenh)\n",
                    "",
                    0},
        CommandCase{"LineTooLong",
                    {"2", "-"},
                    "37\n" + digits255 + "00000\n100\n",
                    celsius37 + celsius100,
                    "in Zeile 2 (mehr als 255 Zeichen)",
                    2},
        CommandCase{"WrongLineIsReportedAndTheRestConverted",
                    {"2", "-"},
                    "37\nx\n100\n",
                    celsius37 + celsius100,
                    "zelkamo: ung\u00FCltiger Wert \u00BBx\u00AB in Zeile 2",
                    2},
        CommandCase{"EmptyLineIsNoValue",
                    {"2", "-"},
                    "37\n\n100\n",
                    celsius37 + celsius100,
                    "ung\u00FCltiger Wert \u00BB\u00AB in Zeile 2",
                    2},
        CommandCase{
            "LinesWithoutDigits", {"2", "-"}, "-\ne5\n.\n", "", "ung\u00FCltiger Wert \u00BB-\u00AB in Zeile 1", 2, 3},
        CommandCase{"X87DivisionByZeroIsReportedAndTheRestConverted",
                    {"5", "-"},
                    "10\n0\n20\n",
                    fuel10 + fuel20,
                    "zelkamo: Division durch Null bei Wert \u00BB0\u00AB in Zeile 2",
                    1},
        CommandCase{"X87DivisionByZeroAfterAWrongLineGivesStatus1",
                    {"5", "-"},
                    "x\n0\n",
                    "",
                    "ung\u00FCltiger Wert \u00BBx\u00AB in Zeile 1",
                    1,
                    2},
        CommandCase{"X87DivisionByZeroBeforeAWrongLineGivesStatus1",
                    {"5", "-"},
                    "0\nx\n",
                    "",
                    "Division durch Null bei Wert \u00BB0\u00AB in Zeile 1",
                    1,
                    2}),
    testing::caseName);

// The source is typed as "ft.lb" and shown with the menu's middle dot. The same source with the
// target J has the same factor but another menu entry, so the unit text at the end of the line is
// what shows which entry was taken.
const std::string ftLbInNm = " 1 ft\u00B7lb = 1.355818 Nm\n";

// Conversions by unit names: both names together pick the menu entry.
INSTANTIATE_TEST_SUITE_P(
    UnitNames, CommandLineCase,
    ::testing::Values(
        CommandCase{"MenuTexts", {"km/h", "miles/h", "100"}, "", " 100 km/h = 62.137173 miles/h\n", "", 0},
        CommandCase{"DegreeSigns",
                    {"\u00B0C", "\u00B0F", "-40", "37"},
                    "",
                    "-40 \u00B0C = -40 \u00B0F(Fahrenh)\n" + celsius37,
                    "",
                    0},
        CommandCase{"AsciiSpellings", {"C", "F", "37"}, "", celsius37, "", 0},
        CommandCase{"MenuTextWithBlanksAndBrackets",
                    {"K (Kelvin)", "C", "300"},
                    "",
                    " 300 K (Kelvin) = 26.85 \u00B0C\n",
                    "",
                    0},
        CommandCase{"TargetDecidesTheRecord", {"ft.lb", "Nm", "1"}, "", ftLbInNm, "", 0},
        CommandCase{
            "SameSourceOtherRecord", {"ft\u00B7lb", "J", "1"}, "", " 1 ft\u00B7lb = 1.355818 J (Nm, Ws)\n", "", 0},
        CommandCase{"NamesDecideTheDirection", {"Nm", "ft.lb", "1.355818"}, "", " 1.355818 Nm = 1 ft\u00B7lb\n", "", 0},
        CommandCase{"StandardInput", {"C", "F", "-"}, "37\n", celsius37, "", 0},
        CommandCase{
            "ValueCheckedAsForNumbers", {"C", "F", "37", "e5"}, "", "", "ung\u00FCltiger Wert \u00BBe5\u00AB", 2},
        CommandCase{"X87DivisionByZeroAsForNumbers",
                    {"miles/USgal", "l/100km", "0"},
                    "",
                    "",
                    "Division durch Null bei Wert \u00BB0\u00AB",
                    1},
        CommandCase{
            "Ambiguous",
            {"hp", "kW", "1"},
            "",
            "",
            "zelkamo: von \u00BBhp\u00AB nach \u00BBkW\u00AB ist mehrdeutig (67: hp (mechan) \u2500\u25BA kW (kJ/s); "
            "69: hp (elektr) \u2500\u25BA kW (kJ/s))",
            2},
        CommandCase{
            "UnknownWithSimilarNames",
            {"sq", "km2", "1"},
            "",
            "",
            "zelkamo: unbekannte Einheit \u00BBsq\u00AB (\u00E4hnlich: sq inches, sq_inches, sqin, sq feet, sq_feet, "
            "sqft, sq yd, sq_yd, sqyd, sq miles, sq_miles, sqmi; alle: zelkamo --units)",
            2},
        CommandCase{"UnknownTarget",
                    {"km/h", "furlong", "1"},
                    "",
                    "",
                    "zelkamo: unbekannte Einheit \u00BBfurlong\u00AB (Geschwindigkt: km/h, m/s, miles/h, kn (Knoten); "
                    "alle: zelkamo --units)",
                    2},
        CommandCase{"AliasesPeopleType", {"mph", "kmh", "60"}, "", " 60 miles/h = 96.560556 km/h\n", "", 0},
        CommandCase{"GermanAliases", {"Zoll", "mm", "1"}, "", " 1 inch(Zoll) = 25.4 mm\n", "", 0},
        CommandCase{"AliasesOfTemperatures", {"celsius", "fahrenheit", "37"}, "", celsius37, "", 0},
        CommandCase{"LowerCaseForAnUpperCaseName",
                    {"psi", "bar", "1"},
                    "",
                    " 1 PSI(lb/in\u00B2) = 0.06894757 bar (atm)\n",
                    "",
                    0},
        CommandCase{"UpperCaseForALowerCaseName", {"KM/H", "M/S", "36"}, "", " 36 km/h = 10.000001 m/s\n", "", 0},
        CommandCase{"ExactCaseFirst", {"kJ", "kWh", "3600"}, "", " 3600 KJ (KNm) = 1 kWh\n", "", 0},
        CommandCase{"LowerCaseTypedAgainstUpperCaseNamesOfTwoTextsOfOneUnit",
                    {"kj", "kWh", "3600"},
                    "",
                    " 3600 KJ (KNm) = 1 kWh\n",
                    "",
                    0},
        CommandCase{"CaseAloneDoesNotChooseBetweenTwoUnits",
                    {"HP", "kW", "1"},
                    "",
                    "",
                    "unbekannte Einheit \u00BBHP\u00AB (\u00E4hnlich: hp (mechan), hp_mechan, hp, hp (elektr)",
                    2},
        CommandCase{
            "AliasOfTwoUnitsListsTheCandidates",
            {"gal", "l", "1"},
            "",
            "",
            "zelkamo: von \u00BBgal\u00AB nach \u00BBl\u00AB ist mehrdeutig (35: US gallons \u2500\u25BA l (Liter); "
            "37: UK gallons \u2500\u25BA l (Liter))",
            2},
        CommandCase{"AliasOfTwoUnitsAsTarget", {"l", "gal", "3.7853285"}, "", "", "ist mehrdeutig (36: l (Liter)", 2},
        CommandCase{"NoConversionBetween",
                    {"lb", "N", "1"},
                    "",
                    "",
                    "zelkamo: keine Umrechnung von \u00BBlb\u00AB nach \u00BBN\u00AB: \u00BBlb\u00AB ist Masse, "
                    "\u00BBN\u00AB ist "
                    "Kraft (\u00BBlb\u00AB geht nach: kg, oz (ounces), g, US tons, t (metric), UK tons, mg)",
                    2},
        CommandCase{"TargetMissing", {"km/h"}, "", "", "nach \u00BBkm/h\u00AB fehlt die Zieleinheit", 2},
        CommandCase{"UnknownBeforeTargetMissing", {"kilometre"}, "", "", "unbekannte Einheit \u00BBkilometre\u00AB", 2},
        CommandCase{"ValuesMissing",
                    {"km/h", "m/s"},
                    "",
                    "",
                    "Werte fehlen (zelkamo VON NACH WERT... oder zelkamo VON NACH -)",
                    2},
        CommandCase{
            "ControlBytesInANameAreEscaped", {"\x1B]0;x\x07", "C", "1"}, "", "", "\u00BB\\x1B]0;x\\x07\u00AB", 2}),
    testing::caseName);

// The codeset names go to runWith as they are. The strings of a case with this codeset are Latin-1
// bytes, not UTF-8, in its arguments and input as well as in its expected texts.
const std::string latin1 = "ISO-8859-1";
// The name that glibc reports for plain ASCII, the character set of the C locale. Here the degree
// sign becomes "Grad", the umlaut two letters and the quotation marks a plain \".
const std::string ascii = "ANSI_X3.4-1968";
// The literal is broken behind each \xB0 because a hexadecimal escape takes as many digits as
// follow: the C and the F are hexadecimal digits and would be drawn into it. The other Latin-1
// texts are broken for the same reason.
const std::string latin1Celsius37 =
    " 37 \xB0"
    "C = 98.6 \xB0"
    "F(Fahrenh)\n";

// Outside UTF-8 the texts are read and written in the user's character set,
// with stand-ins for what it lacks; no byte 0x80 to 0x9F leaves the program.
INSTANTIATE_TEST_SUITE_P(
    CharacterSets, CommandLineCase,
    ::testing::Values(
        CommandCase{"Latin1ResultLine", {"2", "37"}, "", latin1Celsius37, "", 0, 1, latin1},
        CommandCase{"Latin1UnitNameTyped",
                    {"\xB0"
                     "C",
                     "F", "37"},
                    "",
                    latin1Celsius37,
                    "",
                    0,
                    1,
                    latin1},
        CommandCase{"Latin1Message",
                    {"2",
                     "\xFC"
                     "3"},
                    "",
                    "",
                    "zelkamo: ung\xFCltiger Wert \xBB\xFC"
                    "3\xAB",
                    2,
                    1,
                    latin1},
        CommandCase{"Latin1ControlByteOfAValue",
                    {"2",
                     "\xC3\x9B"
                     "2J"},
                    "",
                    "",
                    "ung\xFCltiger Wert \xBB\xC3\\x9B2J\xAB",
                    2,
                    1,
                    latin1},
        CommandCase{"Latin1InputLine",
                    {"2", "-"},
                    "37\n\xB0"
                    "3\n",
                    latin1Celsius37,
                    "ung\xFCltiger Wert \xBB\xB0"
                    "3\xAB in Zeile 2",
                    2,
                    1,
                    latin1},
        CommandCase{"AsciiStandIns", {"2", "37"}, "", " 37 GradC = 98.6 GradF(Fahrenh)\n", "", 0, 1, ascii},
        CommandCase{
            "AsciiMessage", {"km/h", "furlong", "1"}, "", "", "zelkamo: unbekannte Einheit \"furlong\"", 2, 1, ascii},
        CommandCase{"AsciiUnitsOnlyThoseThatCanBeTyped",
                    {"--units", "C"},
                    "",
                    "F\nfahrenheit\ndegF\nK (Kelvin)\nK\nkelvin\n",
                    "",
                    0,
                    1,
                    ascii},
        CommandCase{
            "AsciiByteOutsideTheCharacterSet", {"2", "\xB0"}, "", "", "ungueltiger Wert \"\\xB0\"", 2, 1, ascii}),
    testing::caseName);

/// Whether the text holds a byte that an 8-bit terminal takes for a C1 control.
bool holdsC1Byte(const std::string& text) {
  // The cast has to come before the comparison. Where char is signed, the byte 0x80 is -128, and a
  // comparison with 0x80 would not hold for it or for the rest of the range.
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 && byte <= 0x9F;
  });
}

// Sends the program's own texts and typed bytes through Latin-1 and looks for bytes that a
// terminal could take for a command. Seven fixed calls cover help, lists and messages; the loop
// adds two calls for each of the 128 upper bytes, so 263 calls are checked on both streams.
TEST(CommandLineCharacterSets, NoByteOfAC1ControlLeavesTheProgramInLatin1) {
  ZELKAMO_SKIP_WITHOUT_ICONV(latin1);
  std::vector<std::vector<std::string>> calls = {{"--help"},        {"--list"},        {"--units"}, {"--units", "C"},
                                                 {"sq", "m2", "1"}, {"hp", "kW", "1"}, {"5", "0"}};
  // The counter is an int, since an unsigned char would wrap from 0xFF to 0 and the loop would not
  // end.
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    // As a value the byte stands in front of a digit, so that a message that quotes the value has
    // to deal with it.
    calls.push_back({"2", text + "5"});
    // As a unit name the byte follows 0xC3. With 0x80 to 0xBF that pair is also a valid UTF-8
    // character, so a program that read its arguments as UTF-8 in spite of the codeset would show
    // itself here.
    calls.push_back({"\xC3" + text, "C", "1"});
  }
  for (const std::vector<std::string>& call : calls) {
    const Outcome run = runWith(call, "", latin1);
    // The first and last argument are printed to find the failing call, as the loop runs through
    // hundreds of them.
    EXPECT_FALSE(holdsC1Byte(run.out)) << call.front() << " " << call.back();
    EXPECT_FALSE(holdsC1Byte(run.err)) << call.front() << " " << call.back() << ": " << run.err;
  }
  // The counterpart to the loop: an upper byte that is a letter does leave the program as one
  // byte, so the loop does not pass merely because everything above 0x7F was replaced. The literal
  // is broken because the e of "en" would otherwise belong to the escape.
  EXPECT_NE(runWith({"--help"}, "", latin1)
                .out.find("hei\xDF"
                          "en"),
            std::string::npos)
      << "\u00DF in Latin-1";
}

TEST(CommandLineCharacterSets, ListInLatin1AndInAscii) {
  ZELKAMO_SKIP_WITHOUT_ICONV(latin1);
  const std::vector<std::string> latin1Lines = linesOf(runWith({"--list"}, "", latin1).out);
  // The full count is demanded before a line is picked by its index; the line of menu number n
  // stands at index n - 1, so index 28 is number 29.
  ASSERT_EQ(latin1Lines.size(), 96u);
  EXPECT_EQ(latin1Lines[28],
            "29  Fl\xE4"
            "che          ha         -> m\xB2           auch: hectare, Hektar -> m2, m^2, qm");
  const std::vector<std::string> asciiLines = linesOf(runWith({"--list"}, "", ascii).out);
  ASSERT_EQ(asciiLines.size(), 96u);
  // "GradC" takes five columns where the degree sign and C take two. The unit columns still keep
  // their padding, as the line for number 7 below shows with its plain "km/h".
  EXPECT_EQ(
      asciiLines[1],
      " 2  Temperatur      GradC         -> GradF(Fahrenh)  auch: C, celsius, degC -> GradF, F, fahrenheit, degF");
  // The stand-ins make a line longer, not the columns before them narrower.
  EXPECT_EQ(asciiLines[6], " 7  Geschwindigkt   km/h       -> m/s          auch: kmh, kph -> m/s");
}

/// Whether a unit name picks out the menu entry `menuNumber` as source or target.
struct NamedConversion {
  // Typed as the first argument, either as the menu's full text or as one of the shorter names.
  const char* source;
  const char* target;
  // The entry that both names together must lead to. A record of the catalogue has two menu
  // numbers, one for each direction, so the names swapped belong to the neighbour: F to C is 1 and
  // C to F is 2.
  int menuNumber;
};

// Compares the call by names with the call by number, so no result has to be written down here.
// The result line shows both units in their order, and equal output therefore means the same entry
// and the same direction.
TEST(CommandLineUnitNames, EachPairOfNamesPicksItsEntryAndDirection) {
  // Picks names that are easy to confuse: ft.lb leads to 57 with Nm but to 79 with J, and hp needs
  // its addition to decide between 67 to 70. The last row has the menu text of number 96 with its
  // own leading blank, the row before it the same text without.
  const std::vector<NamedConversion> conversions = {{"F", "C", 1},
                                                    {"\u00B0C", "\u00B0F(Fahrenh)", 2},
                                                    {"K", "C", 3},
                                                    {"C", "K", 4},
                                                    {"km/h", "m/s", 7},
                                                    {"km/h", "miles/h", 10},
                                                    {"km/h", "kn", 12},
                                                    {"sq_inches", "cm2", 23},
                                                    {"cu feet", "m\u00B3", 41},
                                                    {"m3", "cu_feet", 42},
                                                    {"PSI", "bar", 45},
                                                    {"PSI(lb/in\u00B2)", "hPa", 47},
                                                    {"hPa (mbar)", "PSI", 48},
                                                    {"ft.lb", "Nm", 57},
                                                    {"Nm", "ft\u00B7lb", 58},
                                                    {"kW", "hp_mechan", 68},
                                                    {"hp_elektr", "kW", 69},
                                                    {"ft.lb", "J (Nm, Ws)", 79},
                                                    {"J", "ft.lb", 80},
                                                    {"KJ", "kWh", 82},
                                                    {"KJ", "kcal", 88},
                                                    {"rad", "\u00B0", 95},
                                                    {"deg", "rad", 96},
                                                    {"\u00B0 (Grad)", "rad", 96},
                                                    {" \u00B0 (Grad)", "rad(Radian)", 96}};
  for (const NamedConversion& named : conversions) {
    const Outcome byNames = runWith({named.source, named.target, "1"});
    const Outcome byNumber = runWith({std::to_string(named.menuNumber), "1"});
    EXPECT_EQ(byNames.out, byNumber.out) << named.source << " " << named.target;
    // Needed beside the comparison of the texts: if both calls failed, their empty outputs would
    // be equal.
    EXPECT_EQ(byNames.exitCode, 0) << byNames.err;
  }
}

/// The menu number and the names behind "auch:" of a --list line: "A, B ─► C, D".
struct ListedNames {
  int menuNumber;
  std::vector<std::string> sources;
  std::vector<std::string> targets;
};

// Takes the names from the list itself and tries each source with each target of a line, so a name
// added to the catalogue is covered as soon as the list shows it. The result by menu number is
// what the pair has to reproduce.
TEST(CommandLineUnitNames, EveryNameThatTheListShowsConvertsByItsEntry) {
  const Outcome list = runWith({"--list"});
  // The two blanks in front are part of the marker; what follows it are the names of the source,
  // an arrow and the names of the target.
  const std::string marker = "  auch: ";
  std::size_t listed = 0;
  for (const std::string& line : linesOf(list.out)) {
    const std::size_t at = line.find(marker);
    // Lines without further names, such as number 56, have no marker and nothing to try.
    if (at == std::string::npos) continue;
    // Counts the lines that were really tried. If the wording of the marker changed, the loop
    // would skip all lines, and the check at the end turns that into a failure.
    ++listed;
    // For number 7 this gives "kmh, kph" and "m/s": a side without other names repeats its menu
    // text, so the split still yields two parts when the other side has some.
    const std::vector<std::string> sides = splitAt(line.substr(at + marker.size()), " \u2500\u25BA ");
    // Both sides are read by index below, so a line that splits differently must end the test.
    ASSERT_EQ(sides.size(), 2u) << line;
    // The number fills two columns, with a blank in front below 10. stoi skips that blank, so " 7"
    // becomes 7 and then "7", the form that the call and the search in the message need.
    const std::string menuNumber = std::to_string(std::stoi(line.substr(0, 2)));
    const std::string expected = runWith({menuNumber, "1"}).out;
    for (const std::string& source : splitAt(sides[0], ", ")) {
      for (const std::string& target : splitAt(sides[1], ", ")) {
        // The value 1 is the one that the expected line was made with. In the message for an
        // ambiguous pair, a number follows "(" or "; " and is followed by ": ". Searching with
        // these marks keeps 7 from being found inside "67: ".
        const Outcome run = runWith({source, target, "1"});
        // A name that two entries share ("hp") makes the pair ambiguous: the
        // message then offers this entry.
        const bool offered = run.err.find("mehrdeutig") != std::string::npos &&
                             (run.err.find("(" + menuNumber + ": ") != std::string::npos ||
                              run.err.find("; " + menuNumber + ": ") != std::string::npos);
        // Either the pair converts exactly as its entry does, or it is ambiguous and the message
        // offers the entry. An ambiguous message that leaves this entry out is a failure.
        EXPECT_TRUE(run.out == expected || offered) << line << ": " << source << " " << target << " " << run.err;
      }
    }
  }
  EXPECT_GT(listed, 0u) << "the list shows other names";
}

// Unlike the names behind "auch:", the complete menu texts have to be unambiguous: "hp (mechan)"
// and "hp (elektr)" are two different texts, so no offer in a message is accepted here.
TEST(CommandLineUnitNames, EveryEntryIsReachedByTheTextsTheMenuShows) {
  const ConversionCatalogue catalogue = loadCatalogue();
  // Menu numbers begin at 1, and a record supplies two of them, so the last one is twice the
  // number of records; the 96 lines of the list come from 48 records.
  for (int menuNumber = 1; menuNumber <= 2 * catalogue.recordCount(); ++menuNumber) {
    const MenuConversion conversion = menuConversion(catalogue, menuNumber);
    // The unit texts of the catalogue are turned into UTF-8 first, as runWith passes the arguments
    // in that character set when no other is named. Blanks at the edge of a text are left in, as
    // in the menu.
    const Outcome run = runWith({utf8Of(conversion.sourceUnit), utf8Of(conversion.targetUnit), "1"});
    EXPECT_EQ(run.out, runWith({std::to_string(menuNumber), "1"}).out) << menuNumber << ": " << run.err;
  }
}

TEST(CommandLineTexts, VersionIsTheProjectVersion) {
  const Outcome run = runWith({"--version"});
  // The macro has to be a string literal, since the compiler joins it with its neighbours into one
  // text. The comparison covers the whole output, so there is room for just this one line.
  EXPECT_EQ(run.out, "zelkamo " ZELKAMO_TEST_VERSION "\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exitCode, 0);
}

// Looks for a few landmarks instead of the complete text, so that the help can be reworded: its
// first words, a word with an umlaut as proof of UTF-8, and the call form for standard input.
TEST(CommandLineTexts, HelpIsGermanUtf8InLinesForBothOptionNames) {
  // The elements are string literals, so the loop variable is a string built from each in turn,
  // which runWith can take in its argument vector.
  for (const std::string option : {"--help", "-h"}) {
    const Outcome run = runWith({option});
    // The position 0 limits the search to the beginning, so a message or a blank line in front of
    // the first words would fail.
    EXPECT_EQ(run.out.rfind("Aufruf: zelkamo", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("Men\u00FC"), std::string::npos);
    EXPECT_NE(run.out.find("zelkamo N -"), std::string::npos);
    // Line ends are line feeds, not the code page's glyph of byte 10.
    EXPECT_EQ(run.out.find("\u25D9"), std::string::npos);
    // The help ends its last line, so that the shell's prompt starts on a new one.
    EXPECT_EQ(run.out.back(), '\n');
    EXPECT_EQ(run.exitCode, 0);
  }
}

// Compares some lines in full and then the form of all of them. The chosen lines stand for the
// different shapes: names on both sides, on the source alone, none, and a unit text that begins
// with a blank.
TEST(CommandLineTexts, ListShowsEveryConversionInMenuOrderWithTheOtherNames) {
  const Outcome run = runWith({"--list"});
  // Without a successful list the lines below would have nothing to be read from, so the test ends
  // here.
  ASSERT_EQ(run.exitCode, 0);
  const std::vector<std::string> lines = linesOf(run.out);
  // This count also protects the loop at the end, whose padding is worked out for numbers of one
  // or two digits.
  ASSERT_EQ(lines.size(), 96u);
  // The arrow follows "(Fahrenh)" directly because that text fills the source column; shorter ones
  // such as "km/h" are padded up to the same place.
  EXPECT_EQ(lines[0],
            " 1  Temperatur      \u00B0F(Fahrenh)\u2500\u25BA \u00B0C           auch: \u00B0F, F, fahrenheit, degF "
            "\u2500\u25BA C, "
            "celsius, degC");
  // The target has no other name here, so the text behind the second arrow is its menu text again.
  // Without it the line would not say which side "mpg" belongs to.
  EXPECT_EQ(lines[4], " 5  Spritverbrauch  miles/USgal\u2500\u25BA l/100km      auch: mpg \u2500\u25BA l/100km");
  EXPECT_EQ(lines[6], " 7  Geschwindigkt   km/h       \u2500\u25BA m/s          auch: kmh, kph \u2500\u25BA m/s");
  EXPECT_EQ(lines[28],
            "29  Fl\u00E4che          ha         \u2500\u25BA m\u00B2           auch: hectare, Hektar \u2500\u25BA m2, "
            "m^2, qm");
  // Neither side has another name, so the line ends behind the target, without "auch:" and without
  // the blanks that would pad the column.
  EXPECT_EQ(lines[55], "56  Drehmoment      Nm         \u2500\u25BA kpm");
  EXPECT_EQ(
      lines[94],
      "95  Winkel          rad(Radian)\u2500\u25BA  \u00B0 (Grad)    auch: rad, radian, radians \u2500\u25BA \u00B0, "
      "deg, degree, degrees, Grad");
  // The blank in front of the degree sign is part of the unit's text and not of the padding, which
  // makes the source look shifted by one column.
  EXPECT_EQ(lines[95],
            "96  Winkel           \u00B0 (Grad)  \u2500\u25BA rad(Radian)  auch: \u00B0, deg, degree, degrees, Grad "
            "\u2500\u25BA rad, radian, radians");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    // Numbers are set flush right in two columns: 9 has one digit and gets 2 - 1 = 1 blank, 10
    // gets none. A third digit would make the unsigned subtraction wrap around, which the count of
    // 96 lines rules out.
    EXPECT_EQ(lines[i].substr(0, 2), std::string(2 - number.size(), ' ') + number) << lines[i];
    // A blank at the end is invisible on a screen but breaks a comparison of lines, so the column
    // behind the last text must not be padded.
    EXPECT_NE(lines[i].back(), ' ') << lines[i];
  }
}

/// A stream buffer that refuses every byte, as a full disk does, without a reason.
class RefusingBuffer : public std::streambuf {
 protected:
  // No buffer area is set up, so a byte comes straight here and is turned down. The stream then
  // sets its badbit, but there is no system error behind it that a message could name.
  int_type overflow(int_type) override { return traits_type::eof(); }
};

// The output failure must win over what the call would otherwise report: the wrong line "abc"
// alone would give status 2, but the test expects 1 and, on standard error, the write error and
// nothing else.
TEST(CommandLineOutput, RefusedOutputIsAFailureThatOutweighsAWrongLine) {
  // The views point to string literals, which last for the whole run, so the vector needs no
  // copies of the texts.
  struct Call {
    std::vector<std::string_view> arguments;
    std::string input;
  };
  for (const Call& call : {Call{{"2", "37"}, ""}, Call{{"--list"}, ""}, Call{{"2", "-"}, "1\nabc\n"}}) {
    // Made anew for each call, and ahead of the stream that writes into it: the stream keeps a
    // pointer to the buffer and has to be gone first.
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::istringstream in(call.input);
    std::ostringstream err;
    EXPECT_EQ(runCommandLine(call.arguments, in, out, err), 1) << call.arguments[0];
    // No reason stands in brackets, as this buffer gives none; the test with /dev/full has the
    // other form of the message.
    EXPECT_EQ(err.str(), "zelkamo: Schreibfehler auf der Standardausgabe\n");
    // goodbit is the empty mask that a new stream starts with. A caller that does not expect
    // exceptions would be surprised by one later if a changed mask were left on its stream.
    EXPECT_EQ(out.exceptions(), std::ios::goodbit) << "the stream's exception mask is given back";
  }
}

/// A descriptor opened for the time of a test.
class OpenedFile {
 public:
  // Does not check the result: a failed open is kept as -1, and the test has to look at fd()
  // before it uses it. O_CLOEXEC keeps the descriptor out of programs started by the process.
  OpenedFile(const char* path, int flags) : fd_(::open(path, flags | O_CLOEXEC)) {}
  ~OpenedFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  // With a copy, two objects would close the same number, and the second close could hit a
  // descriptor that was opened in the meantime.
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  // Lends the descriptor; it stays owned by this object and must not be closed by the caller.
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Linux lets /dev/full be opened for writing and refuses the write itself for lack of space, so
// the failure appears while the result is written and not at the start.
TEST(CommandLineOutput, WriteErrorOfADescriptorNamesItsReason) {
  const OpenedFile full("/dev/full", O_WRONLY);
  ASSERT_GE(full.fd(), 0);
  // Declared after the file and before the stream. They are destroyed in reverse order, so the
  // descriptor is still open until both stream and buffer are gone.
  DescriptorOutputBuffer buffer(full.fd());
  std::ostream out(&buffer);
  std::istringstream in;
  std::ostringstream err;
  EXPECT_EQ(runCommandLine(std::vector<std::string_view>{"2", "37"}, in, out, err), 1);
  // The bracket holds the reason in German, which has to travel from the failed write through the
  // descriptor's buffer into the message; the stream's own state says just that something failed.
  EXPECT_EQ(err.str(), "zelkamo: Schreibfehler auf der Standardausgabe (kein Platz mehr auf dem Ger\u00E4t)\n");
}

// Opening a directory for reading succeeds, but reading from it fails, which gives a read error
// without special hardware or rights.
TEST(CommandLineInput, ReadErrorIsAFailureWithItsReason) {
  // O_DIRECTORY makes the open fail if the path is anything else, so the test cannot go on with a
  // readable file by mistake.
  const OpenedFile directory("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(directory.fd(), 0);
  DescriptorInputBuffer buffer(directory.fd());
  std::istream in(&buffer);
  std::ostringstream out;
  std::ostringstream err;
  // To a stream a failed read looks like the end of the input. Status 1 and the message are what
  // set this call apart from one with an empty input, which is expected to end with status 0 and
  // no text.
  EXPECT_EQ(runCommandLine(std::vector<std::string_view>{"2", "-"}, in, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "zelkamo: Lesefehler auf der Standardeingabe (ist ein Verzeichnis)\n");
}

}  // namespace
}  // namespace zelkamo
