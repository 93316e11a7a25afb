#pragma once
// The fewest bytes that could draw what a terminal shows cell by cell, as the
// yardstick for what a program wrote to draw it.

#include <cstddef>

#include "testkit/harness/pty_terminal.hpp"

namespace zelkamo::bench {

/// The floor for drawing the terminal's present screen cell by cell on a
/// terminal in its start state (default attributes, cursor visible), counted as:
///  - every cell's character in UTF-8 (an empty cell as one blank), all cells
///    in row-major order: a write in the last column leaves the cursor to wrap
///    onto the next row's start, so rows need no moves of their own;
///  - one cursor move to the first cell ("ESC [ H", 3 bytes), since where the
///    cursor stands before is not known;
///  - for each change of attributes (foreground, background, bold, blink,
///    reverse) from one cell to the next in that order, the shortest SGR
///    sequence that makes it: the changed parameters alone, or a reset (an
///    empty parameter) followed by every attribute that differs from the
///    default, whichever is shorter; colours 0–7 as 30–37/40–47, 8–15 as 90–97/100–107;
///  - the final cursor placement ("ESC [ row ; column H"), and "ESC [ ? 25 l"
///    when the cursor ends hidden.
/// Nothing else (modes, titles, the alternate screen) is counted, and neither
/// are erase or repeat sequences (erase line, erase characters with the
/// background colour, repeat), by which a terminal fills runs of equal cells
/// in fewer bytes: a program that uses them can stay below this floor.
std::size_t drawingFloor(const testing::PtyTerminal& terminal);

}  // namespace zelkamo::bench
