// The zelkamo program: the dialogue on the user's terminal.
#include "console/terminal/console_program.hpp"
#include "dialogue/program_flow.hpp"

int main() { return zelkamo::runConsoleProgram(zelkamo::runDialogue); }
