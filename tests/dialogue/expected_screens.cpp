/*
 * Builds the screens that the dialogue tests compare with what the program draws. Both functions
 * start from the common frame with the title and put text and attribute at fixed rows and columns;
 * a later put covers an earlier one, so backgrounds such as the empty box go in before the text on
 * them. The menu takes its texts from the catalogue records, the conversion screen from its
 * arguments. Texts are CP850, one byte per cell, so string lengths serve as column counts.
 */
#include "tests/dialogue/expected_screens.hpp"

#include "dialogue/screen_frame.hpp"
#include "testkit/screen_texts/continue_prompt.hpp"
#include "testkit/screen_texts/menu_prompt.hpp"

namespace zelkamo::testing {
namespace {

const std::string arrow("─► "_cp850);
const std::string doubleBar("║"_cp850);
const std::string singleBar("│"_cp850);

constexpr std::uint8_t rulesAndGroupNames = attributeOf(colourRole::rulesAndGroupNames);
constexpr std::uint8_t forwardEntry = attributeOf(colourRole::forwardEntry);
constexpr std::uint8_t backwardEntry = attributeOf(colourRole::backwardEntry);
constexpr std::uint8_t boxHeadingAndPrompt = attributeOf(colourRole::boxHeadingAndPrompt);

// A text of blanks only gives "": find_last_not_of returns npos, and npos + 1 wraps to 0.
std::string trimmed(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

/// A menu number as "(##)": right-aligned in two places between brackets.
std::string bracketed(int number) { return (number < 10 ? "( " : "(") + std::to_string(number) + ")"; }

/// A row of the box: its left character, 70 times the fill and its right character.
std::string boxRow(char left, char fill, char right) { return left + std::string(70, fill) + right; }

/// "[", the entry filled up with blanks to the width, and "]".
std::string field(std::string entry, std::size_t width) {
  // The resize also cuts an entry that is longer than the width, so the field is always width + 2
  // cells.
  entry.resize(width, ' ');
  return "[" + entry + "]";
}

}  // namespace

ExpectedScreen expectedMenu(const ConversionCatalogue& catalogue, std::string choice) {
  ExpectedScreen expected = ExpectedScreen::frame(titleText);
  std::string previousName;
  for (int i = 1; i <= catalogue.recordCount(); ++i) {
    const ConversionRecord& record = catalogue.record(i);
    // Record 1 stands on row 2, below the title row; record 48 on row 49 carries the numbers 95
    // and 96.
    const int row = i + 1;
    if (record.quantity != previousName) {
      std::string name = trimmed(record.quantity);
      name.resize(14, '.');
      expected.put(row, 3, name, rulesAndGroupNames);
      previousName = record.quantity;
    }
    expected.put(row, 17, doubleBar, rulesAndGroupNames);
    // The units keep their padding blanks: 4 + 1 + 11 + 3 + 11 = 30 cells fill columns 18 to 47,
    // up to the bar in 48.
    expected.put(row, 18, bracketed(2 * i - 1) + singleBar + record.unitFrom + arrow + record.unitTo, forwardEntry);
    expected.put(row, 48, doubleBar, rulesAndGroupNames);
    expected.put(row, 49, bracketed(2 * i) + singleBar + record.unitTo + arrow + record.unitFrom, backwardEntry);
  }
  expected.put(50, 9, std::string(menuPromptCp850) + "    ", attributeOf(colourRole::choicePrompt));
  expected.put(50, 67, field(std::move(choice), 2) + " ", attributeOf(colourRole::choicePrompt));
  return expected;
}

ExpectedScreen expectedConversion(std::string_view heading, std::string_view prompt, std::string_view entry,
                                  std::optional<std::string_view> resultLine, ColourPair lineColours) {
  ExpectedScreen expected = ExpectedScreen::frame(titleText);
  expected.put(4, 5, boxRow(U'╔'_cp850, U'═'_cp850, U'╗'_cp850), boxHeadingAndPrompt);
  for (int row = 5; row <= 7; ++row) expected.put(row, 5, boxRow(U'║'_cp850, ' ', U'║'_cp850), boxHeadingAndPrompt);
  expected.put(8, 5, boxRow(U'╚'_cp850, U'═'_cp850, U'╝'_cp850), boxHeadingAndPrompt);
  expected.put(6, 25, heading, boxHeadingAndPrompt);
  expected.put(15, 15, prompt, boxHeadingAndPrompt);
  // The field follows the prompt directly: a prompt of 31 characters puts "[" in column 46.
  expected.put(15, 15 + static_cast<int>(prompt.size()), field(std::string(entry), 16),
               attributeOf(colourRole::valueField));
  if (resultLine) {
    expected.put(19, 15, *resultLine, attributeOf(lineColours));
    expected.put(50, 10, continuePromptCp850, attributeOf(colourRole::continuePrompt));
  }
  return expected;
}

}  // namespace zelkamo::testing
