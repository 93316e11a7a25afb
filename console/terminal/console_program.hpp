#pragma once
// Start, run and end of the program on the user's terminal.

#include <functional>

#include "console/keyboard/keyboard.hpp"
#include "console/screen/text_screen.hpp"

namespace zelkamo {

/// The dialogue: draws on the screen, reads the keyboard, and returns when the
/// user has left it. It catches nothing.
using Dialogue = std::function<void(TextScreen&, Keyboard&)>;

/// Runs the dialogue on the controlling terminal and ends the program:
/// saves the terminal's state first and restores it on every way out (the
/// dialogue's return, the end of the input, a run-time error after its report,
/// SIGTERM, SIGHUP, SIGINT, SIGQUIT and crashes). A run-time error that the
/// dialogue throws is reported by `reportRuntimeError`. Returns the exit code.
int runConsoleProgram(const Dialogue& dialogue);

}  // namespace zelkamo
