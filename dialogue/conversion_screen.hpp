#pragma once
// The conversion screen: one calculation for the chosen menu number, from the
// value prompt to the key that decides what comes next.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/conversion_catalogue.hpp"
#include "console/keyboard/keyboard.hpp"
#include "console/screen/text_screen.hpp"
#include "dialogue/program_state.hpp"

namespace zelkamo {

/// What the user wants after one pass of the conversion screen.
enum class PassOutcome { NewCalculation, BackToMenu };

/// How a pass ended. A new calculation begun by typing the next value straight
/// away keeps the key that began it: the first key of the new value field.
struct PassEnd {
  PassOutcome outcome;
  std::string typedAhead;  ///< empty unless the key after the result starts an entry
};

/// Draws the double-line box of rows 4 to 8, columns 5 to 76, in the current colours.
void drawBox(TextScreen& screen);

/// Draws the frame, the box, the heading and the value prompt for the menu number.
void drawConversionScreen(TextScreen& screen, const ConversionCatalogue& catalogue, std::int16_t menuNumber);

/// Takes the value in the 16-character field behind the prompt, `typedAhead`
/// (a key already taken) being its first key: the typed text, or nullopt when
/// the user pressed Esc.
std::optional<std::string> enterValue(TextScreen& screen, Keyboard& keyboard, std::string_view typedAhead = {});

/// Converts the typed text and writes the result line and the continue prompt.
/// A value without a result (0 in the fuel consumption) gets the reason in
/// place of the result and its unit; a text with a second point is converted
/// not at all, and the line says that it is no number.
void showResult(TextScreen& screen, const ConversionCatalogue& catalogue, std::int16_t menuNumber,
                std::string_view typedText);

/// Waits for the key after a result: Esc goes back to the menu, any other key
/// asks for a new value; a key that the value field takes as its first
/// character (the user typing the next value at once) comes along with it.
PassEnd waitForContinueKey(Keyboard& keyboard);

/// One whole pass: screen, value, result and the key after it; BackToMenu at
/// once when the value field is left with Esc. `typedAhead` is the key that
/// began this pass, if it is the value's first character.
PassEnd runConversionPass(TextScreen& screen, Keyboard& keyboard, const ProgramState& state, std::int16_t menuNumber,
                          std::string_view typedAhead = {});

}  // namespace zelkamo
