#pragma once
// The scroll bar of a view lower than the grid, in the grid's last column (the
// frame's) on the band's rows: ▲ on the first, ▼ on the last, and between them
// a track with a thumb, as long and as far down as the band is in the rows it
// scrolls through. Pure: the painter draws the marks, the display takes their clicks.

#include <cstdint>
#include <optional>

#include "console/screen/text_screen.hpp"
#include "console/terminal/grid_view.hpp"

namespace zelkamo {

/// What the scroll bar shows on one band row.
enum class ScrollMark : std::uint8_t { None, Up, Down, Track, Thumb };

/// The mark on the band's `index`th row (from 0); None where the view shows every row.
ScrollMark scrollMarkAt(const GridView& view, int index);

/// The mark shown at a window cell (from 1); None outside the scroll bar.
ScrollMark scrollMarkShownAt(const GridView& view, CellPosition window);

/// The step that a click at a window cell makes: a page up on ▲, a page down on ▼, nullopt elsewhere.
std::optional<ViewStep> clickStep(const GridView& view, CellPosition window);

/// The cell that shows `mark` in place of a frame cell of colour byte
/// `frameAttribute`: ▲ and ▼ bright white on the frame's colour, the track a
/// shaded block and the thumb a full block in the frame's own colours.
Cell scrollMarkCell(ScrollMark mark, std::uint8_t frameAttribute);

}  // namespace zelkamo
