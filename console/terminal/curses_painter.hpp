#pragma once
// The painter: copies the cells that the view shows into curses' window, each
// cell's glyph and colours, the marks where rows are hidden and the cursor,
// with the cells around the grid blank; or, in a window too small for any
// view, the notice.

#include <array>
#include <optional>

#include "console/screen/text_screen.hpp"
#include "console/terminal/colour_mapping.hpp"
#include "console/terminal/curses_terminal.hpp"
#include "console/terminal/glyph_choice.hpp"
#include "console/terminal/grid_view.hpp"
#include "console/terminal/scroll_bar.hpp"

namespace zelkamo {

/// Draws on curses' standard window; made once curses has been set up.
class CursesPainter {
 public:
  /// Chooses each byte's glyph form for the locale and the colours for the
  /// terminal, starting curses' colours unless NO_COLOR asks for none.
  CursesPainter();

  /// Shows the model's cells where `view` places them, the marks of hidden
  /// rows, the cells around the grid blank in the terminal's default colours,
  /// and the cursor where the model has it, in curses' window of `drawn` cells.
  void paintModel(const TextScreen& model, const GridView& view, TerminalSize drawn);
  /// Shows, instead of a torn grid, that the window must be at least
  /// smallestView and is `window` now, how to make room, and that Esc ends
  /// the program, as far as curses' window of `drawn` cells holds it.
  void paintTooSmallNotice(TerminalSize window, TerminalSize drawn);

 private:
  /// Writes a grid cell at a window cell, both numbered from 1.
  void putCell(CellPosition where, Cell cell);
  /// The scroll bar in the grid's last column, on the band's rows, where rows are hidden.
  void paintScrollMarks(const TextScreen& model, const GridView& view);
  /// Pair 0 as the window's blanks want it: the terminal's own default colours
  /// while there are `cellsAroundGrid` (where the terminal can have them),
  /// light grey on black otherwise.
  void chooseBlankColours(bool cellsAroundGrid);
  /// The pair that shows light grey on black while pair 0 is the terminal's
  /// default colours, defined when first needed; 0 where no pair is left.
  short lightOnBlackPair();

  std::array<GlyphChoice, 256> glyphs_{};
  int colours_ = 0;               ///< colours used for cells; 0 where the terminal has too few
  bool defaultColours_ = false;   ///< whether pair 0 can be the terminal's default colours
  bool blanksInDefault_ = false;  ///< whether pair 0 is the terminal's default colours now
  ColourPairs pairs_;
  std::optional<short> lightOnBlack_;  ///< nullopt until first needed
};

}  // namespace zelkamo
