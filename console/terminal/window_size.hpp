#pragma once
// The size of a terminal window, and the request that asks a terminal to change it.

#include <string>

namespace zelkamo {

/// A window's size in character cells.
struct TerminalSize {
  int columns = 0;
  int rows = 0;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

/// The xterm window-size request "ESC [ 8 ; rows ; columns t".
std::string windowSizeRequest(TerminalSize size);

/// Whether a window of size `window` can show a grid of size `grid` in full.
constexpr bool holds(TerminalSize window, TerminalSize grid) {
  return window.columns >= grid.columns && window.rows >= grid.rows;
}

}  // namespace zelkamo
