// A call for the screen in a build without the screen dialogue (no curses): one
// line that says so, exit code 2 as for any other call it cannot carry out.
#include <unistd.h>

#include <string_view>

#include "app/screen_program.hpp"
#include "runtime/io/descriptor_io.hpp"

namespace zelkamo {

/// The notice, UTF-8.
constexpr std::string_view noScreenDialogueNotice =
    "zelkamo: Diese Ausgabe von zelkamo hat keinen Bildschirmdialog; Umrechnungen mit Argumenten "
    "(zelkamo --help).\n";

int runScreenProgram(const StartScreen&) {
  (void)writeAll(STDERR_FILENO, noScreenDialogueNotice);
  return 2;
}

}  // namespace zelkamo
