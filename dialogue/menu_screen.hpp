#pragma once
// The menu screen: all conversions of the catalogue, two per row, and the
// prompt on row 50 that takes the user's choice.

#include <cstdint>
#include <optional>

#include "console/keyboard/keyboard.hpp"
#include "console/screen/text_screen.hpp"
#include "dialogue/program_state.hpp"

namespace zelkamo {

/// Sets the screen to 80 by 50 and draws the frame, one row per record with its
/// forward conversion left and its backward one right, and the prompt line.
void drawMenuScreen(TextScreen& screen, const ProgramState& state);

/// Asks for a menu number in the two-character field of row 50 until one between
/// 1 and `entryCount` (the catalogue's menuEntryCount) is typed; refused entries
/// are asked for again without a message. nullopt when the user pressed Esc.
std::optional<std::int16_t> takeMenuChoice(TextScreen& screen, Keyboard& keyboard, std::int16_t entryCount);

/// One visit to the menu: draws it and takes the choice; nullopt for Esc.
std::optional<std::int16_t> runMenu(TextScreen& screen, Keyboard& keyboard, const ProgramState& state);

}  // namespace zelkamo
