#pragma once
// Everything a TextScreen shows or keeps, read back through its public
// interface, so that a check can tell exactly what an operation changed.

#include <vector>

#include "console/screen/text_screen.hpp"

namespace zelkamo::fuzzing {

/// The grid, the cursor and the colours of a screen at one moment.
struct ScreenSnapshot {
  int columns = 0;
  int rows = 0;
  std::vector<Cell> cells;  ///< row by row
  int cursorRow = 0;
  int cursorPosition = 0;
  bool cursorVisible = false;
  int foreground = 0;
  int background = 0;

  /// The cell at row and column, both from 1.
  const Cell& cell(int row, int column) const;

  friend bool operator==(const ScreenSnapshot&, const ScreenSnapshot&) = default;
};

/// The screen as it stands.
ScreenSnapshot snapshotOf(const TextScreen& screen);

/// The colour byte of a foreground 0..31 and a background 0..15: blink from
/// foreground 16, background modulo 8, foreground modulo 16.
std::uint8_t attributeOf(int foreground, int background);

}  // namespace zelkamo::fuzzing
