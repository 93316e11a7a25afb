#include "dialogue/menu_screen.hpp"

#include <string>

#include "catalogue/fixed_width_text.hpp"
#include "catalogue/menu_texts.hpp"
#include "console/keyboard/key_texts.hpp"
#include "console/screen/number_writing.hpp"
#include "dialogue/field_editor.hpp"
#include "dialogue/palette.hpp"
#include "dialogue/screen_frame.hpp"
#include "dialogue/write_at.hpp"
#include "runtime/charset/box_characters.hpp"
#include "runtime/number_texts/parse_number.hpp"

namespace zelkamo {
namespace {

constexpr std::int16_t firstMenuRow = 2;
constexpr std::int16_t promptRow = 50;
constexpr std::int16_t promptColumn = 9;
constexpr std::int16_t fieldColumn = 67;
constexpr std::int16_t choiceWidth = 2;
/// The cell right of the field, blanked before every round of the prompt.
constexpr std::int16_t behindFieldColumn = 71;

// Columns of a menu row. Each half starts with its number "(##)"; the bar, the
// first unit (11 wide) and the arrow follow at fixed offsets from it.
constexpr std::int16_t nameColumn = 3;
constexpr std::int16_t leftRuleColumn = 17;
constexpr std::int16_t forwardNumberColumn = 18;
constexpr std::int16_t middleRuleColumn = 48;
constexpr std::int16_t backwardNumberColumn = 49;
constexpr std::int16_t barOffset = 4;
constexpr std::int16_t firstUnitOffset = 5;
constexpr std::int16_t arrowOffset = 16;

/// The quantity name, once per group of equal names (`lastQuantity` is the one
/// written last), with dots up to the rule in column 17.
void writeQuantityName(TextScreen& screen, std::string& lastQuantity, const std::string& quantity) {
  if (quantity == lastQuantity) return;
  lastQuantity = quantity;
  writeAt(screen, std::nullopt, nameColumn, withoutTrailingBlanks(quantity));
  const int dots = leftRuleColumn - screen.cursorColumn();
  if (dots > 0) screen.writeText(std::string(static_cast<std::size_t>(dots), '.'));
}

/// The keys that choose `menuNumber` at the prompt: the field emptied, the number, Enter.
std::string choosingKeys(std::int16_t menuNumber) {
  return std::string(choiceWidth, keyText::backspace.front()) + std::to_string(menuNumber) +
         std::string(keyText::enter);
}

/// One half of a row: the menu number, a bar, and the two padded units with the
/// arrow between; a click on it chooses the conversion.
void writeConversion(TextScreen& screen, std::int16_t numberColumn, std::int16_t menuNumber, const std::string& from,
                     const std::string& to) {
  const auto column = [numberColumn](std::int16_t offset) { return static_cast<std::int16_t>(numberColumn + offset); };
  screen.moveCursor(std::nullopt, numberColumn);
  writeFormattedInteger(screen, "(##)", menuNumber);
  writeAt(screen, std::nullopt, column(barOffset), std::string(1, cp850::singleVertical));
  writeAt(screen, std::nullopt, column(firstUnitOffset), from);
  writeAt(screen, std::nullopt, column(arrowOffset), cp850::arrow);
  screen.writeText(to);
  screen.markChoice({screen.cursorRow(), numberColumn, screen.cursorColumn() - 1, choosingKeys(menuNumber)});
}

void drawMenuRow(TextScreen& screen, const ConversionRecord& record, std::int16_t recordIndex,
                 std::string& lastQuantity) {
  const std::string rule(1, cp850::doubleVertical);
  const auto forwardNumber = static_cast<std::int16_t>(2 * recordIndex - 1);
  const auto backwardNumber = static_cast<std::int16_t>(2 * recordIndex);

  screen.setColours(colourRole::rulesAndGroupNames.foreground);
  screen.moveCursor(static_cast<std::int16_t>(recordIndex + firstMenuRow - 1));
  writeAt(screen, std::nullopt, leftRuleColumn, rule);
  writeQuantityName(screen, lastQuantity, record.quantity);

  screen.setColours(colourRole::forwardEntry.foreground);
  writeConversion(screen, forwardNumberColumn, forwardNumber, record.unitFrom, record.unitTo);
  screen.moveCursor(std::nullopt, middleRuleColumn);
  screen.setColours(colourRole::rulesAndGroupNames.foreground);
  screen.writeText(rule);

  screen.setColours(colourRole::backwardEntry.foreground);
  writeConversion(screen, backwardNumberColumn, backwardNumber, record.unitTo, record.unitFrom);
}

void drawPromptLine(TextScreen& screen, std::int16_t recordCount) {
  screen.moveCursor(promptRow, promptColumn);
  useColours(screen, colourRole::choicePrompt);
  writeEach(screen, {" ", menuPromptLead});
  writeFormattedInteger(screen, "##)", static_cast<std::int16_t>(2 * recordCount));
  // Four blanks behind the words: the field's place.
  writeEach(screen, {menuPromptTail, "    "});
}

}  // namespace

void drawMenuScreen(TextScreen& screen, const ProgramState& state) {
  drawScreenFrame(screen, true);
  screen.moveCursor(firstMenuRow);
  screen.setColours(std::nullopt, colourRole::menuBackground);
  std::string lastQuantity;
  for (std::int16_t recordIndex = 1; recordIndex <= state.recordCount; ++recordIndex) {
    drawMenuRow(screen, state.catalogue.record(recordIndex), recordIndex, lastQuantity);
  }
  drawPromptLine(screen, state.recordCount);
}

std::optional<std::int16_t> takeMenuChoice(TextScreen& screen, Keyboard& keyboard, std::int16_t recordCount) {
  for (;;) {
    writeAt(screen, std::nullopt, behindFieldColumn, " ");
    screen.moveCursor(std::nullopt, fieldColumn);
    const std::string choiceText = editField(screen, keyboard, choiceWidth, LeadingMinus::Ignored);
    if (choiceText == keyText::escape) return std::nullopt;
    const std::int16_t choice = parseRoundedInteger16(choiceText);
    if (choice >= 1 && choice <= 2 * recordCount) return choice;
  }
}

std::optional<std::int16_t> runMenu(TextScreen& screen, Keyboard& keyboard, const ProgramState& state) {
  drawMenuScreen(screen, state);
  return takeMenuChoice(screen, keyboard, state.recordCount);
}

}  // namespace zelkamo
