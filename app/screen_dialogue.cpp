// A call for the screen: the dialogue on the user's terminal.
#include "app/screen_program.hpp"
#include "console/terminal/console_program.hpp"
#include "dialogue/program_flow.hpp"

namespace zelkamo {

int runScreenProgram(const StartScreen& request) {
  return runConsoleProgram(runDialogue, ConsoleOptions{request.mouse});
}

}  // namespace zelkamo
