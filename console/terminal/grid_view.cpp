/*
 * Maps cells between a grid and a window that may be too low for it. Whatever the height, the
 * grid's last row stays visible, and a band of consecutive earlier rows fills the space above it.
 * fit must run first, since it sets the sizes, band height and origin that both lookups and the
 * scrolling use. Scrolling changes only the band's first row.
 */
#include "console/terminal/grid_view.hpp"

#include <algorithm>

namespace zelkamo {

void GridView::fit(TerminalSize window, TerminalSize grid) {
  grid_ = {std::max(grid.columns, 1), std::max(grid.rows, 2)};
  window_ = {std::max(window.columns, 1), std::max(window.rows, 2)};
  // One row is kept back for the grid's last row. The minimum of 2 rows above leaves the band at
  // least one. A 25-row grid in 20 rows gives a band of 19.
  bandRows_ = std::min(window_.rows, grid_.rows) - 1;
  placeBand(firstRow_);
  const auto margin = [](int outer, int inner) { return std::max(outer - inner, 0) / 2; };
  // whole() reads bandRows_, so this comes after it. An 80 x 25 grid in a 100 x 30 window starts
  // at row 3, column 11.
  origin_ = {1 + (whole() ? margin(window_.rows, grid_.rows) : 0), 1 + margin(window_.columns, grid_.columns)};
}

std::optional<CellPosition> GridView::windowCellOf(CellPosition grid) const {
  // The band's rows come first; the grid's last row always follows them.
  const int index = grid.row == grid_.rows ? bandRows_ : grid.row - firstRow_;
  if (index < 0 || (index >= bandRows_ && grid.row != grid_.rows)) return std::nullopt;
  if (grid.column < 1 || grid.column > grid_.columns) return std::nullopt;
  const CellPosition shown{origin_.row + index, origin_.column + grid.column - 1};
  if (shown.row > window_.rows || shown.column > window_.columns) return std::nullopt;
  return shown;
}

std::optional<CellPosition> GridView::gridCellAt(CellPosition window) const {
  const int index = window.row - origin_.row;
  const int column = window.column - origin_.column + 1;
  if (index < 0 || index > bandRows_ || column < 1 || column > grid_.columns) return std::nullopt;
  return CellPosition{gridRowAt(index), column};
}

void GridView::follow(int row) {
  // The grid's last row shows wherever the band is, so it moves nothing.
  if (row < 1 || row >= grid_.rows) return;
  if (row < firstRow_) placeBand(row);
  if (row >= firstRow_ + bandRows_) placeBand(row - bandRows_ + 1);
}

bool GridView::move(ViewStep step) {
  if (whole()) return false;
  // A page keeps one row of the previous view: a band of 19 moves by 18.
  const int page = std::max(bandRows_ - 1, 1);
  switch (step) {
    case ViewStep::LineUp: placeBand(firstRow_ - 1); break;
    case ViewStep::LineDown: placeBand(firstRow_ + 1); break;
    case ViewStep::PageUp: placeBand(firstRow_ - page); break;
    case ViewStep::PageDown: placeBand(firstRow_ + page); break;
    case ViewStep::WheelUp: placeBand(firstRow_ - wheelRows); break;
    case ViewStep::WheelDown: placeBand(firstRow_ + wheelRows); break;
    case ViewStep::First: placeBand(1); break;
    case ViewStep::Last: placeBand(lastFirstRow()); break;
  }
  return true;
}

// Callers may pass any row, as the clamp stops the band at either end: 25 rows with a band of 19
// allow first rows 1 to 6.
void GridView::placeBand(int firstRow) { firstRow_ = std::clamp(firstRow, 1, std::max(lastFirstRow(), 1)); }

}  // namespace zelkamo
