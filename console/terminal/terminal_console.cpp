#include "console/terminal/terminal_console.hpp"

namespace zelkamo {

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
