/*
 * Opens the controlling terminal apart from the standard streams, which may be redirected;
 * terminal_ must be initialised first, as both flags read it.
 */
#include "console/terminal/console_channels.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace zelkamo {

ConsoleChannels::ConsoleChannels()
    : terminal_(::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC)),
      keysFromTerminal_(terminal_ >= 0 && ::isatty(STDIN_FILENO) == 1),
      outputToTerminal_(terminal_ >= 0 && ::isatty(STDOUT_FILENO) == 1) {}

ConsoleChannels::~ConsoleChannels() {
  if (terminal_ >= 0) ::close(terminal_);
}

}  // namespace zelkamo
