#include "console/terminal/terminal_session.hpp"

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

void TerminalConsole::actOnSignals() {
  // Drained first: a signal that comes after this wakes the next wait again.
  signals_.drainWakeups();
  if (signals_.takeSuspend()) {
    terminal_.suspend();
    signals_.stopProcess();
    terminal_.resume();
    display_.repaintFully();
  }
  if (signals_.takeContinue()) {
    // Stopped and continued from outside: whoever had the terminal meanwhile may have changed it.
    terminal_.resume();
    display_.repaintFully();
  }
  if (signals_.takeResize()) display_.windowResized();
}

void TerminalConsole::showScreen(bool keysWaiting) {
  if (keysWaiting) {
    display_.refreshIfStale();
  } else {
    display_.refresh();
  }
}

}  // namespace zelkamo
