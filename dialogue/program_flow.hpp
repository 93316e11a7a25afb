#pragma once
// The program's main procedure: the catalogue is loaded once, then the dialogue
// runs between the menu and the conversion screen until Esc at the menu.

#include "console/keyboard/keyboard.hpp"
#include "console/screen/text_screen.hpp"

namespace zelkamo {

/// Runs the whole dialogue and returns after Esc at the menu, with the screen
/// cleared in the colours of the prompt. Run-time errors pass through.
void runDialogue(TextScreen& screen, Keyboard& keyboard);

}  // namespace zelkamo
