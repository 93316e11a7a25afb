#pragma once
// Start, run and end of the program on the user's terminal.
//
// Glossary: the terminal is the device, taken over under curses and put back (CursesTerminal, TerminalChannels);
// the display shows the screen model on it, its painter drawing the cells (CursesDisplay, CursesPainter);
// the console is what the key sources call around every key (ConsoleService, TerminalConsole).

#include <functional>

#include "console/keyboard/keyboard.hpp"
#include "console/screen/text_screen.hpp"

namespace zelkamo {

/// The dialogue: draws on the screen, reads the keyboard, and returns when the
/// user has left it. It catches nothing.
using Dialogue = std::function<void(TextScreen&, Keyboard&)>;

/// How the program uses the terminal.
struct ConsoleOptions {
  bool mouse = true;  ///< clicks and the wheel reported to the program; false sets no mouse mode at all
};

/// Runs the dialogue on the controlling terminal and ends the program:
/// saves the terminal's state first and restores it on every way out (the
/// dialogue's return, the end of the input, a run-time error after its report,
/// Esc on a window that stays too small, and every signal that ends a process
/// by default, crashes among them). A run-time error that the dialogue throws
/// is reported by `reportRuntimeError`. Returns the exit code: 0 after the
/// dialogue's return or the end of the input, 1 after a run-time error or when
/// the window stayed too small or the terminal could not be set up.
int runConsoleProgram(const Dialogue& dialogue, ConsoleOptions options = {});

}  // namespace zelkamo
