/*
 * Opens the controlling terminal for the object's lifetime and records whether standard input and
 * output are terminals too.
 */
#include "console/terminal/terminal_channels.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace zelkamo {

// terminal_ is declared before the two flags, so it is set when their initialisers test it.
TerminalChannels::TerminalChannels()
    : terminal_(::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC)),
      keysFromTerminal_(terminal_ >= 0 && ::isatty(STDIN_FILENO) == 1),
      outputToTerminal_(terminal_ >= 0 && ::isatty(STDOUT_FILENO) == 1) {}

TerminalChannels::~TerminalChannels() {
  if (terminal_ >= 0) ::close(terminal_);
}

}  // namespace zelkamo
