#pragma once
// What the terminal description says: whether curses can run on a terminal,
// asked before anything is sent to it, and the bytes of its capabilities.
// (term.h defines a macro for every capability name, so it stays in here.)

#include <optional>
#include <string>

namespace zelkamo {

class UserCharset;

/// What keeps the terminal `fd` with the environment's TERM from showing the
/// screen (TERM unset, no terminal description, an unknown type, a type without
/// cursor addressing), as one German line in UTF-8, TERM read in `charset` and
/// quoted; nullopt when nothing does. Writes nothing to the terminal.
std::optional<std::string> terminalSetupProblem(int fd, const UserCharset& charset);

/// Whether there is a controlling terminal on which the screen cannot be drawn
/// for want of cursor addressing: TERM unset or empty, or a description
/// without it ("dumb"). An unknown type is not taken for one. Writes nothing to
/// the terminal.
bool controllingTerminalCannotPlaceCursor();

/// The bytes that leave the program's screen on the terminal `fd` with the
/// environment's TERM, read from its description before curses is set up:
/// attributes reset, the terminal's own screen back (without one, the screen
/// cleared, as at the normal end), the cursor shown. Empty where the
/// description cannot be loaded. Writes nothing to the terminal.
std::string leavingBytes(int fd);

/// A capability of the terminal that curses is set up on (terminfo name, e.g.
/// "rmcup"), as the bytes it sends; empty when the terminal lacks it.
std::string capabilityBytes(const char* name);

}  // namespace zelkamo
