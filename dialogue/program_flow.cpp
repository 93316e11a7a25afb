#include "dialogue/program_flow.hpp"

#include <optional>

#include "dialogue/conversion_screen.hpp"
#include "dialogue/menu_screen.hpp"
#include "dialogue/program_state.hpp"

namespace zelkamo {

// The flow's states and where they are carried out:
//   Loading                    loadCatalogueInto
//   Menu, ChoicePrompt         runMenu (drawn from scratch on every entry)
//   Conversion, ValueEntry,
//   Result, ContinueWait       runConversionPass (one pass per calculation)
//   Ending                     the final clearScreen
// Nothing is caught here: a run-time error ends the dialogue through its report.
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
