#include "console/terminal/terminal_console.hpp"

#include "console/terminal/termination_request.hpp"

namespace zelkamo {

void TerminalConsole::serviceConsole() {
  // Drained first: a signal that comes after this wakes the next wait again.
  signals_.drainWakeups();
  if (const int signalNumber = signals_.terminationSignal(); signalNumber != 0) throw TerminationRequest{signalNumber};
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
  display_.refresh();
}

}  // namespace zelkamo
