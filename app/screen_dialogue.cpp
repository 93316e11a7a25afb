// Without arguments: the dialogue on the user's terminal.
#include "app/without_arguments.hpp"
#include "console/terminal/console_program.hpp"
#include "dialogue/program_flow.hpp"

namespace zelkamo {

int runWithoutArguments() { return runConsoleProgram(runDialogue); }

}  // namespace zelkamo
