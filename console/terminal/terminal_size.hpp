#pragma once
// The vocabulary of window sizes: a size in character cells, how it is
// written, and the bound that curses is given. Pure: no curses here.

#include <string>

namespace zelkamo {

/// A window's size in character cells.
struct TerminalSize {
  int columns = 0;
  int rows = 0;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

/// The size as the program writes it, e.g. "80 x 50".
inline std::string sizeText(TerminalSize size) {
  return std::to_string(size.columns) + " x " + std::to_string(size.rows);
}

/// Whether a window of size `window` can show a grid of size `grid` in full.
constexpr bool holds(TerminalSize window, TerminalSize grid) {
  return window.columns >= grid.columns && window.rows >= grid.rows;
}

/// The largest size curses is given: enough for the grid and a margin around
/// it that centres it in any window a screen holds. A larger window shows the
/// grid within these cells, and curses' memory stays bounded.
inline constexpr TerminalSize largestCursesSize{400, 200};

}  // namespace zelkamo
