#pragma once
// The terminal put back from a signal handler. While it is armed, every signal
// whose default action ends the process (a request to end such as SIGTERM, a
// crash such as SIGSEGV, and the rest down to SIGUSR1 and the real-time
// signals) first restores the terminal's modes, which needs no output, and
// writes prepared bytes that leave the program's screen as far as the terminal
// takes them without waiting; then the signal takes its course. So a signal
// ends the program promptly even while a write to a terminal that has stopped
// reading blocks it.

#include <termios.h>

#include <string_view>

namespace zelkamo {

/// Catches every signal that ends the process by default and can be caught,
/// from now until `disarmTerminalRescue`; a signal then restores `modes` on
/// the terminal `terminalFd` (not owned) and writes the bytes set by
/// `setTerminalRescueBytes` (none yet). Only one terminal may be armed at a time.
void armTerminalRescue(int terminalFd, const termios& modes);

/// Sets the bytes that leave the program's screen (at most 255; more are cut).
void setTerminalRescueBytes(std::string_view bytes);

/// Sets the window-size request (at most 63 bytes) that a signal writes after
/// those bytes, only while the window has `columns` by `rows` cells; empty: none.
void setTerminalRescueSizeBack(std::string_view request, unsigned short columns, unsigned short rows);

/// Puts the previous handlers back; a signal takes its course as before.
void disarmTerminalRescue();

}  // namespace zelkamo
