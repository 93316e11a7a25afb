// The command line with "-": each line of standard input converted or
// reported on its own.
#include <gtest/gtest.h>

#include "tests/cli/command_line_cases.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo::testing {
namespace {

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

}  // namespace
}  // namespace zelkamo::testing
