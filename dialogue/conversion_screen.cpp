/*
 * Runs one calculation on the text screen: frame, box, heading and prompt are drawn, a number is
 * taken in a bracketed field, the result or the reason for none is written, and a key is awaited.
 * The steps hand the cursor and the current colours on to one another, so their order matters. Esc
 * in the field or after the result leads back to the menu. Any other key after the result asks for
 * a new calculation, and one that can begin a number goes back to the caller for the next pass.
 */
#include "dialogue/conversion_screen.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/keyboard/key_texts.hpp"
#include "conversion/conversion_texts.hpp"
#include "conversion/result_line.hpp"
#include "dialogue/field_editor.hpp"
#include "dialogue/palette.hpp"
#include "dialogue/screen_frame.hpp"
#include "dialogue/write_at.hpp"
#include "runtime/charset/box_characters.hpp"
#include "runtime/charset/cp850_literal.hpp"
#include "runtime/number_texts/parse_number.hpp"

namespace zelkamo {
namespace {

constexpr std::int16_t boxTop = 4;
constexpr std::int16_t boxBottom = 8;
constexpr std::int16_t boxLeft = 5;
constexpr std::size_t boxInside = 70;
constexpr std::int16_t headingRow = 6;
constexpr std::int16_t headingColumn = 25;
constexpr std::int16_t promptRow = 15;
constexpr std::int16_t textColumn = 15;
constexpr std::int16_t valueWidth = 16;
// Used both for the field and for judging the key after a result, so a key carried into the next
// pass is one its field accepts.
constexpr LeadingMinus valueSign = LeadingMinus::Accepted;
constexpr std::int16_t resultRow = 19;
constexpr std::int16_t continueRow = 50;
constexpr std::int16_t continueColumn = 10;
/// Behind a typed text with a second point, in place of the result line.
constexpr std::string_view notANumber = " ist keine Zahl (ein Punkt oder Komma zu viel) ";

/// A box row: the two corner or side characters with 70 fill characters between.
std::string boxRow(char left, char fill, char right) { return left + std::string(boxInside, fill) + right; }

void writeHeading(TextScreen& screen, const MenuConversion& conversion) {
  screen.moveCursor(headingRow, headingColumn);
  for (const std::string_view text : headingTexts(conversion)) screen.writeText(text);
}

void writeValuePrompt(TextScreen& screen, const MenuConversion& conversion) {
  screen.moveCursor(promptRow, textColumn);
  for (const std::string_view text : valuePromptTexts(conversion)) screen.writeText(text);
}

void writeContinuePrompt(TextScreen& screen) {
  screen.moveCursor(continueRow, continueColumn);
  useColours(screen, colourRole::continuePrompt);
  writeEach(screen, {" [beliebige Taste]...Neue Berechnung ", "│"_cp850, " [Esc]...Zurück zum Menü "_cp850});
}

}  // namespace

void drawBox(TextScreen& screen) {
  writeAt(screen, boxTop, boxLeft, boxRow(cp850::doubleTopLeft, cp850::doubleHorizontal, cp850::doubleTopRight));
  const std::string side = boxRow(cp850::doubleVertical, ' ', cp850::doubleVertical);
  // Rows 5, 6 and 7 are filled with blanks between the sides, so a heading written before the box
  // would be wiped from row 6.
  for (std::int16_t row = boxTop + 1; row < boxBottom; ++row) writeAt(screen, row, boxLeft, side);
  writeAt(screen, boxBottom, boxLeft,
          boxRow(cp850::doubleBottomLeft, cp850::doubleHorizontal, cp850::doubleBottomRight));
}

void drawConversionScreen(TextScreen& screen, const ConversionCatalogue& catalogue, std::int16_t menuNumber) {
  // The size stays as the menu set it; the continue prompt on row 50 relies on those 50 rows.
  drawScreenFrame(screen, false);
  // The frame leaves the title's colours behind, and the box, heading and prompt set none of their
  // own.
  useColours(screen, colourRole::boxHeadingAndPrompt);
  const MenuConversion conversion = menuConversion(catalogue, menuNumber);
  drawBox(screen);
  writeHeading(screen, conversion);
  writeValuePrompt(screen, conversion);
}

std::optional<std::string> enterValue(TextScreen& screen, Keyboard& keyboard, std::string_view typedAhead) {
  useColours(screen, colourRole::valueField);
  // The field is drawn at the cursor, which must still stand right behind the value prompt.
  std::string typedText = editField(screen, keyboard, valueWidth, valueSign, typedAhead);
  if (typedText == keyText::escape) return std::nullopt;
  return typedText;
}

void showResult(TextScreen& screen, const ConversionCatalogue& catalogue, std::int16_t menuNumber,
                std::string_view typedText) {
  const ScannedNumber number = scanNumber(typedText);
  screen.moveCursor(resultRow, textColumn);
  // Typing "1,2,3" leaves "1.2.3" in the field, and the scan ends at the second point.
  if (number.endedBySecondPoint) {
    // The reader would drop what follows the second point: nothing is converted rather than a number cut short.
    useColours(screen, colourRole::noResultLine);
    writeEach(screen, {" ", typedText, notANumber});
  } else {
    const ResultLine line = resultLine(menuConversion(catalogue, menuNumber), valueOfScannedNumber(number));
    useColours(screen, line.hasResult() ? colourRole::resultLine : colourRole::noResultLine);
    for (const std::string_view text : line.texts()) screen.writeText(text);
    screen.writeText(" ");
  }
  writeContinuePrompt(screen);
}

PassEnd waitForContinueKey(Keyboard& keyboard) {
  std::string key = keyboard.waitKey();
  if (key == keyText::escape) return {PassOutcome::BackToMenu, {}};
  // A "7" here comes back as typedAhead and stands in the next pass's field, while Enter starts
  // that pass with an empty one.
  if (startsEntry(key, valueSign)) return {PassOutcome::NewCalculation, std::move(key)};
  return {PassOutcome::NewCalculation, {}};
}

PassEnd runConversionPass(TextScreen& screen, Keyboard& keyboard, const ProgramState& state, std::int16_t menuNumber,
                          std::string_view typedAhead) {
  drawConversionScreen(screen, state.catalogue, menuNumber);
  const std::optional<std::string> typedText = enterValue(screen, keyboard, typedAhead);
  // Enter on an empty field gives an empty string, not nullopt, and so still goes on to
  // showResult.
  if (!typedText) return {PassOutcome::BackToMenu, {}};
  showResult(screen, state.catalogue, menuNumber, *typedText);
  return waitForContinueKey(keyboard);
}

}  // namespace zelkamo
