// A call for the screen: the dialogue on the user's terminal, on the screen
// where the terminal can place the cursor, else line by line.
#include "app/screen_program.hpp"
#include "cli/command_line.hpp"
#include "console/terminal/console_program.hpp"
#include "console/terminal/terminal_check.hpp"
#include "dialogue/program_flow.hpp"
#include "line_dialogue/line_dialogue.hpp"

namespace zelkamo {

int runScreenProgram(const StartScreen& request) {
  if (controllingTerminalCannotPlaceCursor()) return runCommandLine(lineDialogueCall, startLineDialogue);
  return runConsoleProgram(runDialogue, ConsoleOptions{request.mouse});
}

}  // namespace zelkamo
