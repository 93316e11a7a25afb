// The result line on the command line and on the conversion screen: a table
// of lines worked out by hand, which both must write, and for every menu
// number the agreement of the two.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.hpp"
#include "dialogue/conversion_screen.hpp"
#include "dialogue/program_state.hpp"
#include "runtime/charset/cp850.hpp"
#include "tests/dialogue/dialogue_test_support.hpp"

namespace zelkamo::testing {
namespace {

constexpr int resultRow = 19;
constexpr std::uint8_t resultColours = attributeOf(colourRole::resultLine);

/// The result line as the screen shows it: the cells in its colours from row 19
/// on, in reading order, as UTF-8. A text that does not fit in the rest of row
/// 19 stands at the start of row 20.
std::string resultLineOnScreen(const TextScreen& screen) {
  std::string cp850Text;
  for (int row = resultRow; row <= resultRow + 1; ++row) {
    for (int column = 1; column <= screen.columns(); ++column) {
      const Cell& cell = screen.cell(row, column);
      if (cell.attribute == resultColours) cp850Text += static_cast<char>(cell.character);
    }
  }
  return utf8Of(cp850Text);
}

/// What "zelkamo N VALUE" writes on standard output and error, and its exit code.
struct CommandOutcome {
  std::string out;
  std::string err;
  int exitCode;
};

CommandOutcome runCommand(int menuNumber, std::string_view value) {
  const std::string number = std::to_string(menuNumber);
  const std::vector<std::string_view> arguments = {number, value};
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = runCommandLine(arguments, in, out, err);
  return {out.str(), err.str(), exitCode};
}

class ResultLineAgreement : public DialogueTest {
 protected:
  void SetUp() override { loadCatalogueInto(state); }

  /// The line that the screen shows for the value typed into the field.
  std::string screenLine(int menuNumber, const std::string& typed) {
    runConversionPass(screen, play(KeyScript().type(typed).type("\r").type("x")), state,
                      static_cast<std::int16_t>(menuNumber));
    return resultLineOnScreen(screen);
  }

  ProgramState state;
};

struct HandWorkedLine {
  int menuNumber;
  std::string typed;
  std::string line;  ///< without the blank that the screen writes behind it
};

// Each line is the typed value's number text (16 significant digits, the
// fixed or the D layout) and the result to eight significant digits, as
// worked out from the catalogue's factor and the conversion's formula.
const HandWorkedLine handWorkedLines[] = {
    {2, "37", " 37 °C = 98.6 °F(Fahrenh)"},                     // 37 · 1.8 + 32
    {2, "-40", "-40 °C = -40 °F(Fahrenh)"},                     // the sign in the sign place
    {1, "2,5", " 2.5 °F(Fahrenh) = -16.388889 °C"},             // (2.5 − 32) ÷ 1.8, rounded up in the last place
    {3, "0", " 0 K (Kelvin) = -273.15 °C"},                     // trailing zeros trimmed
    {2, "0,56", " .5600000000000001 °C = 33.008 °F(Fahrenh)"},  // 16 digits show the double's binary noise
    {95, "0,5", " .5 rad(Radian) = 28.6479  ° (Grad)"},         // no "0" before the point of the typed value
    {22, "1", " 1 km = 0.5399568 Seemeilen"},                   // 1 ÷ 1.852: a "0" before the point of the result
    {5, "7", " 7 miles/USgal = 33.601429 l/100km"},             // 235.21 ÷ 7
    {6, "7", " 7 l/100km = 33.601429 miles/USgal"},             // the same division backward
    {41, "1000", " 1000 cu feet = 28.317707 m³"},               // the factor's own eight digits
    {20, "100", " 100 km = 62.137158 miles"},                   // 100 ÷ 1.609343
    {29, "1234567890123456", " 1234567890123456 ha = 12345679000000000000 m²"},  // zeros up to the point
    // 16 nines read as 10^16, the tie going to the even significand: the D layout of the typed value.
    {29, "9999999999999999", " 1D+16 ha = 100000000000000000000 m²"},
    {30, ".000000000000001", " .000000000000001 m² = 0.0000000000000000001 ha"},  // 18 zeros behind the point
};

TEST_F(ResultLineAgreement, X87BothWriteTheLinesWorkedOutByHand) {
  for (const HandWorkedLine& row : handWorkedLines) {
    SCOPED_TRACE(std::to_string(row.menuNumber) + " " + row.typed);
    const CommandOutcome command = runCommand(row.menuNumber, row.typed);
    EXPECT_EQ(command.out, row.line + "\n");
    EXPECT_EQ(command.exitCode, exitStatus::success) << command.err;
    EXPECT_EQ(screenLine(row.menuNumber, row.typed), row.line + " ") << "the screen ends the line with a blank";
  }
}

/// Each one typed into the value field and given as the value argument: a
/// plain value and a comma (with negative results from °F and K), and
/// 16-character entries with long number texts, whose lines do not all fit in
/// row 19. No value faults: each one has a result line.
const std::vector<std::string> typedValues = {"37", "2,5", "1234567890123456", ".000000000000001"};

class ResultLineAgreementByMenuNumber : public ResultLineAgreement, public ::testing::WithParamInterface<int> {};

// Both sides come from the same result line; this checks only that the two
// agree, for every menu number. What the lines say is the table's to check.
TEST_P(ResultLineAgreementByMenuNumber, CommandLineWritesTheResultLineOfTheScreen) {
  const int menuNumber = GetParam();
  for (const std::string& typed : typedValues) {
    SCOPED_TRACE("value " + typed);
    const CommandOutcome command = runCommand(menuNumber, typed);
    const std::string line = command.out.substr(0, command.out.find('\n'));
    EXPECT_EQ(command.out, line + "\n") << "one line";
    EXPECT_EQ(screenLine(menuNumber, typed), line + " ") << "the screen ends the line with a blank";
    EXPECT_EQ(command.exitCode, exitStatus::success) << command.err;
  }
}

std::string menuNumberName(const ::testing::TestParamInfo<int>& testCase) {
  return "MenuNumber" + std::to_string(testCase.param);
}

// Menu numbers 1 to 96: both directions of all 48 records.
INSTANTIATE_TEST_SUITE_P(MenuNumbers, ResultLineAgreementByMenuNumber, ::testing::Range(1, 97), menuNumberName);

}  // namespace
}  // namespace zelkamo::testing
