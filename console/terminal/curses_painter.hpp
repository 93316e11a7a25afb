#pragma once
// Copies the screen model into curses' window: each cell's glyph and colours,
// and the cursor; or, in a window too small for the grid, a short notice.

#include <array>

#include "console/screen/text_screen.hpp"
#include "console/terminal/colour_pairs.hpp"
#include "console/terminal/glyph_choice.hpp"

namespace zelkamo {

/// Draws on curses' standard window; made once curses has been set up.
class CursesPainter {
 public:
  /// Chooses each byte's glyph form for the locale and the colours for the terminal.
  CursesPainter();

  /// Shows the model's grid at the window's top left and the cursor where the model has it.
  void paintModel(const TextScreen& model);
  /// Shows, instead of a torn grid, that the window must be at least `columns` by `rows`.
  void paintTooSmallNotice(int columns, int rows);

 private:
  void putCell(int row, int column, Cell cell);

  std::array<GlyphChoice, 256> glyphs_{};
  int colours_ = 0;  ///< colours used for cells; 0 where the terminal has too few
  ColourPairs pairs_;
};

}  // namespace zelkamo
