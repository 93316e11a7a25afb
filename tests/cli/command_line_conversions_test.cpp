// The command line's conversions of argument values: result lines, "-t" and
// "--terse", "--" before a value, and the values that cannot be converted.
#include <gtest/gtest.h>

#include "tests/cli/command_line_cases.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo::testing {
namespace {

// Echoed values and results have a blank in the sign's place when they are not negative, hence "
// 37" beside "-40". Menu numbers 5 and 6 are the two directions of one record, whose formula is a
// reciprocal: 235.21 / 23.521 is 10, and 235.21 / 10 is 23.521 again. In UnitWithLeadingBlank the
// second blank before the degree sign belongs to the unit's text. LongestValueIsReadWhole has its
// only nonzero digit at the very end, so a value cut short would be read as 0 and give 32 instead
// of 33.8.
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

}  // namespace
}  // namespace zelkamo::testing
