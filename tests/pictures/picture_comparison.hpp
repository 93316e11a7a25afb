#pragma once
// Whether a picture of a terminal shows a given screen: cell by cell, its
// colours and whether and which glyph stands there.

#include <array>
#include <string>
#include <vector>

#include "testkit/harness/screen_cell.hpp"
#include "tests/pictures/png_picture.hpp"

namespace zelkamo::testing {

/// A terminal's grid as a program left it.
struct ShownScreen {
  int columns = 0;
  int rows = 0;
  std::vector<ScreenCell> cells;  ///< row by row from the top left; the colours are palette indices
  int cursorRow = 0;              ///< from 1; the terminal draws the cursor over this cell
  int cursorColumn = 0;
};

/// A picture and the screen it is to show, named for the messages.
struct Snapshot {
  std::string name;
  const Picture* picture = nullptr;
  const ShownScreen* screen = nullptr;
};

/// Where the pictures differ from their screens, one message each; empty when
/// they match. The picture must be a grid of equal cells with no border. Each
/// cell but the cursor's, less the outermost pixel column on each side (where a
/// neighbour's glyph may reach), is checked for pixels in its two colours alone
/// (the glyphs are drawn without smoothing), no ink in a blank cell, some ink for
/// a character, and the same ink pattern as the same character elsewhere, in any
/// of the pictures, and another one than each different character.
std::vector<std::string> differences(const std::vector<Snapshot>& snapshots, const std::array<Rgb, 16>& palette);

}  // namespace zelkamo::testing
