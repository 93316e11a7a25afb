// Wrong calls of the command line: values that are no values, menu numbers
// outside the menu, missing values, unknown options. Each writes its message
// alone, with status 2.
#include <gtest/gtest.h>

#include "tests/cli/command_line_cases.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo::testing {
namespace {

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

}  // namespace
}  // namespace zelkamo::testing
