// A call for the screen in a build without the screen dialogue (no curses):
// the screen cannot be drawn anywhere, so the dialogue goes line by line.
#include "app/screen_program.hpp"
#include "cli/command_line.hpp"
#include "line_dialogue/line_dialogue.hpp"

namespace zelkamo {

int runScreenProgram(const StartScreen&) { return runCommandLine(lineDialogueCall, startLineDialogue); }

}  // namespace zelkamo
