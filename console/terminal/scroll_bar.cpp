/*
 * Works out which scroll bar mark belongs on a band row, and turns window cells and clicks into
 * marks and steps. A window cell is first mapped to a grid cell, then to a row index within the
 * band, and the index alone decides the mark. Clicks go through the same mapping, so a click acts
 * on exactly the mark computed for that cell.
 */
#include "console/terminal/scroll_bar.hpp"

#include <algorithm>

#include "runtime/charset/box_characters.hpp"
#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo {
namespace {

constexpr auto upTriangle = static_cast<std::uint8_t>(U'▲'_cp850);
constexpr auto downTriangle = static_cast<std::uint8_t>(U'▼'_cp850);
constexpr auto mediumShade = static_cast<std::uint8_t>(U'▒'_cp850);
constexpr auto fullBlock = static_cast<std::uint8_t>(cp850::fullBlock);
constexpr std::uint8_t brightWhite = 0x0F;

/// `numerator` / `denominator` rounded to the nearest whole number, halves up; both positive.
int roundedQuotient(int numerator, int denominator) { return (2 * numerator + denominator) / (2 * denominator); }

}  // namespace

ScrollMark scrollMarkAt(const GridView& view, int index) {
  const int bandRows = view.shownRows() - 1;
  if (view.whole() || index < 0 || index >= bandRows) return ScrollMark::None;
  if (index == 0) return ScrollMark::Up;
  if (index == bandRows - 1) return ScrollMark::Down;
  // The track's cells stand for the rows the band scrolls through, the thumb's for the rows it shows.
  const int track = bandRows - 2;
  // The end rows have returned by now, so the band has at least three rows and the track at least
  // one, which keeps the clamp's bounds in order. Example: 23 band rows and 25 hidden rows give a
  // track of 21 and a thumb of 10. With all 25 hidden above, the thumb starts at index 12 and ends
  // at 21, just before ▼ at 22.
  const int hidden = view.hiddenAbove() + view.hiddenBelow();
  const int thumb = std::clamp(roundedQuotient(track * bandRows, bandRows + hidden), 1, track);
  const int start = 1 + roundedQuotient((track - thumb) * view.hiddenAbove(), hidden);
  return index >= start && index < start + thumb ? ScrollMark::Thumb : ScrollMark::Track;
}

ScrollMark scrollMarkShownAt(const GridView& view, CellPosition window) {
  const auto cell = view.gridCellAt(window);
  // Columns count from 1, so the last one equals the column count.
  if (!cell || cell->column != view.grid().columns) return ScrollMark::None;
  return scrollMarkAt(view, window.row - view.origin().row);
}

std::optional<ViewStep> clickStep(const GridView& view, CellPosition window) {
  switch (scrollMarkShownAt(view, window)) {
    case ScrollMark::Up: return ViewStep::PageUp;
    case ScrollMark::Down: return ViewStep::PageDown;
    default: return std::nullopt;
  }
}

Cell scrollMarkCell(ScrollMark mark, std::uint8_t frameAttribute) {
  // Moves the low three foreground bits into the background and drops the intensity bit, so the
  // blink bit stays clear: 0x1E becomes 0x6F.
  const auto onFrameColour = static_cast<std::uint8_t>(((frameAttribute & 0x07U) << 4U) | brightWhite);
  switch (mark) {
    case ScrollMark::Up: return {upTriangle, onFrameColour};
    case ScrollMark::Down: return {downTriangle, onFrameColour};
    case ScrollMark::Track: return {mediumShade, frameAttribute};
    case ScrollMark::Thumb: return {fullBlock, frameAttribute};
    case ScrollMark::None: break;
  }
  // None yields the same cell as the thumb, so callers must rule it out before drawing.
  return {fullBlock, frameAttribute};
}

}  // namespace zelkamo
