// The zelkamo program: with arguments the command line, without them the
// dialogue on the user's terminal (where the build has it).
#include "app/screen_program.hpp"
#include "cli/command_line.hpp"
#include "line_dialogue/line_dialogue.hpp"
#include "runtime/extended/floating_point_settings.hpp"

int main(int argc, char* argv[]) {
  // Both ways compute in the extended format with the same settings.
  zelkamo::establishFloatingPointSettings();
  // The dialogues' own options ("--lines", "--no-mouse") come through the command line, which hands them back.
  if (argc > 1) return zelkamo::runCommandLine(argc, argv, zelkamo::startLineDialogue, zelkamo::runScreenProgram);
  return zelkamo::runScreenProgram(zelkamo::StartScreen{});
}
