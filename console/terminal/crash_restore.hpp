#pragma once
// The terminal put back after a crash: the handlers of SIGSEGV, SIGBUS, SIGILL,
// SIGFPE and SIGABRT write prepared bytes and the saved modes, then let the
// signal's default action end the process.

#include <termios.h>

#include <string_view>

namespace zelkamo {

/// Installs the crash handlers for the terminal `terminalFd` with the modes to
/// put back and the bytes that leave the program's screen (at most 255).
void armCrashRestore(int terminalFd, const termios& modes, std::string_view restoreBytes);
/// Replaces the prepared bytes, e.g. once a window size request must be undone too.
void setCrashRestoreBytes(std::string_view restoreBytes);
/// Puts the previous crash handlers back.
void disarmCrashRestore();

}  // namespace zelkamo
