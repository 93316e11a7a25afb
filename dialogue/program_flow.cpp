#include "dialogue/program_flow.hpp"

#include <optional>

#include "dialogue/conversion_screen.hpp"
#include "dialogue/menu_screen.hpp"
#include "dialogue/program_state.hpp"

namespace zelkamo {
namespace {

/// The stages of the dialogue; each one draws on entry and waits for its event.
enum class FlowState { Loading, Menu, ChoicePrompt, Conversion, ValueEntry, Result, ContinueWait, Ending };

/// Carries out one state: what it draws and the event it waits for. Returns the
/// next state, or nullopt when the dialogue has ended.
std::optional<FlowState> runState(FlowState current, TextScreen& screen, Keyboard& keyboard, ProgramState& state) {
  switch (current) {
    case FlowState::Loading:
      loadCatalogueInto(state);
      return FlowState::Menu;
    case FlowState::Menu:
      drawMenuScreen(screen, state);
      return FlowState::ChoicePrompt;
    case FlowState::ChoicePrompt: {
      const std::optional<std::int16_t> choice = takeMenuChoice(screen, keyboard, state.recordCount);
      if (!choice) return FlowState::Ending;
      state.menuChoice = *choice;
      return FlowState::Conversion;
    }
    case FlowState::Conversion:
      drawConversionScreen(screen, state, state.menuChoice);
      return FlowState::ValueEntry;
    case FlowState::ValueEntry:
      return enterValue(screen, keyboard, state) ? FlowState::Result : FlowState::Menu;
    case FlowState::Result:
      showResult(screen, state, state.menuChoice);
      return FlowState::ContinueWait;
    case FlowState::ContinueWait:
      return waitForContinueKey(keyboard, state) == PassOutcome::NewCalculation ? FlowState::Conversion
                                                                                : FlowState::Menu;
    case FlowState::Ending:
      // Cleared in the colours the choice prompt left; the console layer then
      // puts the terminal back as it was found.
      screen.clearScreen();
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

void runDialogue(TextScreen& screen, Keyboard& keyboard) {
  ProgramState state;
  std::optional<FlowState> current = FlowState::Loading;
  while (current) current = runState(*current, screen, keyboard, state);
}

}  // namespace zelkamo
