#include "dialogue/program_flow.hpp"

#include <optional>

#include "dialogue/conversion_screen.hpp"
#include "dialogue/menu_screen.hpp"
#include "dialogue/program_state.hpp"

namespace zelkamo {

// The catalogue is loaded once. Each visit to the menu draws it from scratch
// and gives a menu number, or nothing for Esc, which ends the dialogue. Passes
// of the conversion screen follow with that number, each drawn from scratch,
// until one ends with Esc; the key that ends a pass and begins a value goes on
// into the next pass. Nothing is caught here: a run-time error ends the
// dialogue through its report.
void runDialogue(TextScreen& screen, Keyboard& keyboard) {
  ProgramState state;
  loadCatalogueInto(state);
  while (const std::optional<std::int16_t> choice = runMenu(screen, keyboard, state)) {
    state.menuChoice = *choice;
    PassEnd pass{PassOutcome::NewCalculation, {}};
    while (pass.outcome == PassOutcome::NewCalculation) {
      pass = runConversionPass(screen, keyboard, state, state.menuChoice, pass.typedAhead);
    }
  }
  // Cleared in the colours the choice prompt left; the console layer then puts
  // the terminal back as it was found.
  screen.clearScreen();
}

}  // namespace zelkamo
