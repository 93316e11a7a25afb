// The line dialogue writes the result line that the conversion screen shows
// for the same typed value: a table of the lines both must show.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "dialogue/conversion_screen.hpp"
#include "dialogue/program_state.hpp"
#include "line_dialogue/line_dialogue.hpp"
#include "runtime/charset/cp850.hpp"
#include "tests/dialogue/dialogue_test_support.hpp"

namespace zelkamo::testing {
namespace {

struct ResultCase : NamedCase {
  std::int16_t menuNumber;
  const char* typed;  ///< what the value field takes
  const char* line;   ///< the result line, UTF-8, without the screen's blank behind it
  bool hasResult = true;
};

/// The result line as the screen shows it: the cells in the line's colours
/// from row 19 on, in reading order, as UTF-8 (a text that does not fit in
/// the rest of row 19 stands at the start of row 20).
std::string resultLineOnScreen(const TextScreen& screen, bool hasResult) {
  const std::uint8_t colours = attributeOf(hasResult ? colourRole::resultLine : colourRole::noResultLine);
  std::string cp850Text;
  for (int row = 19; row <= 20; ++row) {
    for (int column = 1; column <= screen.columns(); ++column) {
      const Cell& cell = screen.cell(row, column);
      if (cell.attribute == colours) cp850Text += static_cast<char>(cell.character);
    }
  }
  return utf8Of(cp850Text);
}

/// The line that the line dialogue writes behind the value prompt.
std::string resultLineOfLineDialogue(std::int16_t menuNumber, const std::string& typed) {
  std::stringbuf in(std::to_string(menuNumber) + "\n" + typed + "\n");
  std::ostringstream out;
  std::ostringstream err;
  LineDialogueOptions options;
  options.answersEchoed = false;
  EXPECT_EQ(runLineDialogue(options, in, out, err, UserCharset()), 0) << err.str();
  const std::string text = out.str();
  const std::size_t prompt = text.find(" ein : \n");
  if (prompt == std::string::npos) return "no value prompt in:\n" + text;
  const std::size_t start = prompt + 8;
  return text.substr(start, text.find('\n', start) - start);
}

class LineDialogueResultLine : public DialogueTest, public ::testing::WithParamInterface<ResultCase> {
 protected:
  void SetUp() override { loadCatalogueInto(state); }

  ProgramState state;
};

TEST_P(LineDialogueResultLine, IsTheLineThatTheScreenShows) {
  const ResultCase& c = GetParam();
  runConversionPass(screen, play(KeyScript().type(c.typed).type("\r").type("x")), state, c.menuNumber);
  EXPECT_EQ(resultLineOnScreen(screen, c.hasResult), std::string(c.line) + " ") << "the screen";
  EXPECT_EQ(resultLineOfLineDialogue(c.menuNumber, c.typed), c.line) << "the line dialogue";
}

INSTANTIATE_TEST_SUITE_P(
    Values, LineDialogueResultLine,
    ::testing::Values(ResultCase{{"Celsius"}, 2, "37", " 37 °C = 98.6 °F(Fahrenh)"},
                      ResultCase{{"NegativeFahrenheit"}, 1, "-40", "-40 °F(Fahrenh) = -40 °C"},
                      ResultCase{{"X87AbsoluteZero"}, 4, "-273.15", "-273.15 °C = 0 K (Kelvin)"},
                      ResultCase{{"Comma"}, 2, "2,5", " 2.5 °C = 36.5 °F(Fahrenh)"},
                      ResultCase{{"EchoedAsANumber"}, 14, "007.50", " 7.5 mm = 0.29527559 inch(Zoll)"},
                      ResultCase{{"Kelvin"}, 3, "0", " 0 K (Kelvin) = -273.15 °C"},
                      ResultCase{{"UnitWithLeadingBlank"}, 95, "1", " 1 rad(Radian) = 57.2958  ° (Grad)"},
                      ResultCase{{"FromUnitWithLeadingBlank"}, 96, "57.2958", " 57.2958  ° (Grad) = 1 rad(Radian)"},
                      ResultCase{
                          {"SixteenDigits"}, 29, "1234567890123456", " 1234567890123456 ha = 12345679000000000000 m²"},
                      ResultCase{{"SmallestStep"}, 2, ".000000000000001", " .000000000000001 °C = 32 °F(Fahrenh)"},
                      ResultCase{{"FuelConsumption"}, 6, "10", " 10 l/100km = 23.521 miles/USgal"},
                      ResultCase{{"X87FuelConsumptionOfZero"},
                                 5,
                                 "0",
                                 " 0 miles/USgal = Wert darf nicht 0 sein (Division durch Null)",
                                 false}),
    caseName);

}  // namespace
}  // namespace zelkamo::testing
