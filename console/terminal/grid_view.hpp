#pragma once
// How the grid is laid into the window. A window that holds the whole grid
// shows it centred. A lower one shows the grid's last row (the prompts) on its
// last row and, above it, a band of the rows before: the band follows the
// cursor and scrolls. Pure arithmetic: the model never learns the window's size.

#include <cstdint>
#include <optional>

#include "console/terminal/terminal_size.hpp"

namespace zelkamo {

/// The smallest window that shows a view of the grid: every row of the
/// conversion screen up to its result line, and the bottom row.
inline constexpr TerminalSize smallestView{80, 20};

/// A cell position, both numbered from 1.
struct CellPosition {
  int row = 1;
  int column = 1;
  friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

/// How the view's band is moved.
enum class ViewStep : std::uint8_t { LineUp, LineDown, PageUp, PageDown, WheelUp, WheelDown, First, Last };

class GridView {
 public:
  /// How many rows a wheel step moves the band.
  static constexpr int wheelRows = 3;

  /// Lays a grid of `grid` into a window of `window`; the band keeps its place where it still can.
  void fit(TerminalSize window, TerminalSize grid);

  /// Whether the window shows every row of the grid.
  bool whole() const { return bandRows_ == grid_.rows - 1; }
  /// How many grid rows the window shows.
  int shownRows() const { return bandRows_ + 1; }
  /// The grid row shown on the window's `index`th shown row (from 0).
  int gridRowAt(int index) const { return index < bandRows_ ? firstRow_ + index : grid_.rows; }
  /// The window cell (from 1) where a grid cell shows, or nullopt where it is hidden or outside the window.
  std::optional<CellPosition> windowCellOf(CellPosition grid) const;
  /// The grid cell shown at a window cell (from 1), or nullopt where the window shows none.
  std::optional<CellPosition> gridCellAt(CellPosition window) const;
  /// The size of the grid laid into the window.
  TerminalSize grid() const { return grid_; }
  /// The window row (from 1) and column of the grid's top-left cell.
  CellPosition origin() const { return origin_; }

  /// Grid rows above the band that do not show, and those between it and the last row.
  int hiddenAbove() const { return firstRow_ - 1; }
  int hiddenBelow() const { return grid_.rows - 1 - (firstRow_ + bandRows_ - 1); }

  /// Moves the band just enough to show the grid row `row`, if it is one of the band's rows.
  void follow(int row);
  /// Moves the band; false (and nothing moves) when the window shows every row.
  bool move(ViewStep step);

 private:
  int lastFirstRow() const { return grid_.rows - bandRows_; }
  void placeBand(int firstRow);

  TerminalSize grid_{1, 2};
  TerminalSize window_{1, 2};
  int bandRows_ = 1;  ///< the rows above the grid's last one that show
  int firstRow_ = 1;  ///< the grid row at the top of the band
  CellPosition origin_;
};

}  // namespace zelkamo
