#include "tests/dialogue/expected_screens.hpp"

#include "dialogue/screen_frame.hpp"

namespace zelkamo::testing {
namespace {

const std::string arrow = "\xC4\x10 ";
const std::string doubleBar = "\xBA";
const std::string singleBar = "\xB3";
const std::string menuPrompt = " W\x84hle die Umrechnungsart (1...96) oder [Esc] zum Beenden:    ";
const std::string continuePrompt = " [beliebige Taste]...Neue Berechnung \xB3 [Esc]...Zur\x81" "ck zum Men\x81 ";

constexpr std::uint8_t black = attributeOf(0, 7);
constexpr std::uint8_t blue = attributeOf(1, 7);
constexpr std::uint8_t red = attributeOf(4, 7);
constexpr std::uint8_t promptColours = attributeOf(15, 1);
constexpr std::uint8_t resultColours = attributeOf(15, 2);

std::string trimmed(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

/// A menu number as "(##)": right-aligned in two places between brackets.
std::string bracketed(int number) { return (number < 10 ? "( " : "(") + std::to_string(number) + ")"; }

/// "[", the entry filled up with blanks to the width, and "]".
std::string field(std::string entry, std::size_t width) {
  entry.resize(width, ' ');
  return "[" + entry + "]";
}

}  // namespace

ExpectedScreen expectedMenu(const ConversionCatalogue& catalogue, std::string choice) {
  ExpectedScreen expected = ExpectedScreen::frame(titleText);
  std::string previousName;
  for (int i = 1; i <= catalogue.recordCount(); ++i) {
    const ConversionRecord& record = catalogue.record(i);
    const int row = i + 1;
    if (record.quantity != previousName) {
      std::string name = trimmed(record.quantity);
      name.resize(14, '.');
      expected.put(row, 3, name, black);
      previousName = record.quantity;
    }
    expected.put(row, 17, doubleBar, black);
    expected.put(row, 18, bracketed(2 * i - 1) + singleBar + record.unitFrom + arrow + record.unitTo, blue);
    expected.put(row, 48, doubleBar, black);
    expected.put(row, 49, bracketed(2 * i) + singleBar + record.unitTo + arrow + record.unitFrom, red);
  }
  expected.put(50, 9, menuPrompt, promptColours);
  expected.put(50, 67, field(std::move(choice), 2) + " ", promptColours);
  return expected;
}

ExpectedScreen expectedConversion(const std::string& heading, const std::string& prompt, std::string entry,
                                  const std::optional<std::string>& resultLine) {
  ExpectedScreen expected = ExpectedScreen::frame(titleText);
  expected.put(4, 5, "\xC9" + std::string(70, '\xCD') + "\xBB", black);
  for (int row = 5; row <= 7; ++row) expected.put(row, 5, "\xBA" + std::string(70, ' ') + "\xBA", black);
  expected.put(8, 5, "\xC8" + std::string(70, '\xCD') + "\xBC", black);
  expected.put(6, 25, heading, black);
  expected.put(15, 15, prompt, black);
  expected.put(15, 15 + static_cast<int>(prompt.size()), field(std::move(entry), 16), promptColours);
  if (resultLine) {
    expected.put(19, 15, *resultLine, resultColours);
    expected.put(50, 10, continuePrompt, promptColours);
  }
  return expected;
}

}  // namespace zelkamo::testing
