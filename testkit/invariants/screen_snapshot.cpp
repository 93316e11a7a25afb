/*
 * Copies a screen into a plain value and computes colour bytes, so that a check can compare states
 * without the screen. Cells are stored in the same row order in which they are looked up.
 */
#include "testkit/invariants/screen_snapshot.hpp"

#include <cstddef>

namespace zelkamo::fuzzing {

const Cell& ScreenSnapshot::cell(int row, int column) const {
  // Row 2, column 1 of 80 columns is index 80. The index is not range-checked.
  return cells[static_cast<std::size_t>((row - 1) * columns + (column - 1))];
}

ScreenSnapshot snapshotOf(const TextScreen& screen) {
  ScreenSnapshot snapshot;
  snapshot.columns = screen.columns();
  snapshot.rows = screen.rows();
  snapshot.cells.reserve(static_cast<std::size_t>(snapshot.columns) * static_cast<std::size_t>(snapshot.rows));
  for (int row = 1; row <= snapshot.rows; ++row) {
    for (int column = 1; column <= snapshot.columns; ++column) snapshot.cells.push_back(screen.cell(row, column));
  }
  snapshot.cursorRow = screen.cursorRow();
  // Keeps the place past the last column distinct from column 1.
  snapshot.cursorPosition = screen.cursorColumnOrPastEnd();
  snapshot.cursorVisible = screen.cursorVisible();
  snapshot.foreground = screen.foreground();
  snapshot.background = screen.background();
  return snapshot;
}

std::uint8_t attributeOf(int foreground, int background) {
  const int blink = foreground >= 16 ? 128 : 0;
  // Foreground 20 on background 3 gives 128 + 48 + 4 = 180.
  return static_cast<std::uint8_t>(blink + 16 * (background % 8) + foreground % 16);
}

}  // namespace zelkamo::fuzzing
