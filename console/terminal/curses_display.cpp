#include "console/terminal/curses_display.hpp"

#include <curses.h>

#include "runtime/io/descriptor_io.hpp"

namespace zelkamo {

bool CursesDisplay::provideSize(int columns, int rows) {
  const TerminalSize wanted{columns, rows};
  if (!holds(terminal_.windowSize(), wanted)) {
    terminal_.requestWindowSize(wanted);
    // The window answers with SIGWINCH, which wakes this wait; a terminal that
    // ignores the request leaves it to run out.
    const auto deadline = std::chrono::steady_clock::now() + resizeWait;
    while (!holds(terminal_.windowSize(), wanted) &&
           waitForInput(-1, signals_.wakeDescriptor(), deadline) != WaitOutcome::timedOut) {
      // Only the wake-ups go; the signals stay recorded for the key wait to act on.
      signals_.drainWakeups();
    }
    if (!holds(terminal_.windowSize(), wanted)) return false;
  }
  windowResized();
  return true;
}

void CursesDisplay::refresh() {
  if (model_ == nullptr || shownChange_ == model_->changeCount()) return;
  const TerminalSize grid{model_->columns(), model_->rows()};
  if (holds(terminal_.cursesSize(), grid)) {
    painter_.paintModel(*model_);
  } else {
    painter_.paintTooSmallNotice(grid.columns, grid.rows);
  }
  shownChange_ = model_->changeCount();
}

void CursesDisplay::windowResized() {
  terminal_.adoptWindowSize();
  repaintFully();
}

void CursesDisplay::repaintFully() {
  // Curses forgets what the terminal shows and sends every cell at the next update.
  clearok(curscr, TRUE);
  shownChange_.reset();
}

}  // namespace zelkamo
