// The command line writes, for every menu number and value, the text that the
// conversion screen's result line shows when the same value is typed.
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

/// Each one typed into the value field and given as the value argument: a
/// plain value and a comma (with negative results from °F and K), and
/// 16-character entries with long number texts, whose lines do not all fit in
/// row 19. No value faults: each one has a result line.
const std::vector<std::string> typedValues = {"37", "2,5", "1234567890123456", ".000000000000001"};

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

class ResultLineAgreement : public DialogueTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { loadCatalogueInto(state); }

  ProgramState state;
};

TEST_P(ResultLineAgreement, CommandLineWritesTheResultLineOfTheScreen) {
  const int menuNumber = GetParam();
  for (const std::string& typed : typedValues) {
    SCOPED_TRACE("value " + typed);
    const CommandOutcome command = runCommand(menuNumber, typed);
    runConversionPass(screen, play(KeyScript().type(typed).type("\r").type("x")), state,
                      static_cast<std::int16_t>(menuNumber));
    const std::string line = command.out.substr(0, command.out.find('\n'));
    EXPECT_EQ(command.out, line + "\n") << "one line";
    EXPECT_EQ(resultLineOnScreen(screen), line + " ") << "the screen ends the line with a blank";
    EXPECT_EQ(command.exitCode, exitStatus::success) << command.err;
  }
}

std::string menuNumberName(const ::testing::TestParamInfo<int>& testCase) {
  return "MenuNumber" + std::to_string(testCase.param);
}

// Menu numbers 1 to 96: both directions of all 48 records.
INSTANTIATE_TEST_SUITE_P(MenuNumbers, ResultLineAgreement, ::testing::Range(1, 97), menuNumberName);

}  // namespace
}  // namespace zelkamo::testing
