// The zelkamo program: with arguments the command line, without them the
// dialogue on the user's terminal.
#include "cli/command_line.hpp"
#include "console/terminal/console_program.hpp"
#include "dialogue/program_flow.hpp"

int main(int argc, char* argv[]) {
  if (argc > 1) return zelkamo::runCommandLine(argc, argv);
  return zelkamo::runConsoleProgram(zelkamo::runDialogue);
}
