// Without arguments in a build without the screen dialogue (no curses): the
// screen cannot be drawn anywhere, so the dialogue goes line by line.
#include "app/without_arguments.hpp"
#include "cli/command_line.hpp"
#include "line_dialogue/line_dialogue.hpp"

namespace zelkamo {

int runWithoutArguments() { return runCommandLine(lineDialogueCall, startLineDialogue); }

}  // namespace zelkamo
