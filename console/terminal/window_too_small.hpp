#pragma once
// The end that the user chooses behind the notice of a window too small: a
// type of its own, so that the program's end knows it without the display.

#include "console/terminal/terminal_size.hpp"

namespace zelkamo {

/// Thrown by a key wait when the user ends the program with Esc while the
/// window is too small for any view. Not a std::exception: nothing on the way
/// may take it for a run-time error.
struct WindowTooSmall {
  TerminalSize needed;
  TerminalSize window;  ///< the window's size when the user gave up
};

}  // namespace zelkamo
