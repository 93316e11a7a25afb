// The scroll bar of a low window's view: where its arrows, track and thumb
// stand, which of its cells a click pages on, and how its marks look.

#include "console/terminal/scroll_bar.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zelkamo {
namespace {

// Checks the scroll bar from three sides: which mark each row of the view carries, which step a
// click asks for, and which cell a mark is drawn as. The tests of marks and clicks get their view
// from viewOf, which fits a window onto the 80x50 grid and steps down to the wanted row. Band rows
// count from 0, but grid rows and clicked cells count from 1.
constexpr TerminalSize grid{80, 50};

// Goes to the top before stepping, so that firstRow alone decides where the view stands: 27 takes
// 26 line steps from row 1, and 1 takes none.
GridView viewOf(TerminalSize window, int firstRow = 1) {
  GridView view;
  view.fit(window, grid);
  view.move(ViewStep::First);
  for (int row = 1; row < firstRow; ++row) view.move(ViewStep::LineDown);
  return view;
}

struct ThumbCase {
  std::string name;
  TerminalSize window;
  int firstRow;
  int firstThumbRow;  ///< the band rows (from 0) that the thumb covers
  int lastThumbRow;
};

// At 80x24 the band has 23 rows: ▲ on row 0, ▼ on row 22, a track of 21 cells
// between them. The band shows 23 of the 49 rows: a thumb of 10 cells.
TEST(ScrollBar, ShowsTheArrowsAtTheEndsAndTheThumbWhereTheBandStands) {
  // The page-down case worked through: a thumb of 21 × 23 ÷ 49 ≈ 9.9, so 10 cells, leaves 11 of
  // the track free. The view stands 22 of 26 possible rows down, and 22 ÷ 26 × 11 ≈ 9.3 moves the
  // thumb 9 cells, from rows 1–10 to rows 10–19.
  const std::vector<ThumbCase> cases = {
      {"80x24 at the top", {80, 24}, 1, 1, 10},
      {"80x24 a page down", {80, 24}, 23, 10, 19},
      {"80x24 at the bottom", {80, 24}, 27, 12, 21},
      {"80x24 a row down", {80, 24}, 2, 1, 10},
      {"80x49: one row hidden, the thumb fills all but a cell", {80, 49}, 2, 2, 46},
      {"80x20 at the top: 19 of 49 rows", {80, 20}, 1, 1, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GridView view = viewOf(c.window, c.firstRow);
    // The thumb rows of a case hold only for this first row, so a view standing elsewhere ends the
    // test here.
    ASSERT_EQ(view.gridRowAt(0), c.firstRow);
    const int bandRows = view.shownRows() - 1;
    for (int index = 0; index < bandRows; ++index) {
      // The two arrow rows lie outside the thumb and come out as track here; the next two lines
      // must follow to replace them.
      ScrollMark expected = index >= c.firstThumbRow && index <= c.lastThumbRow ? ScrollMark::Thumb : ScrollMark::Track;
      if (index == 0) expected = ScrollMark::Up;
      if (index == bandRows - 1) expected = ScrollMark::Down;
      EXPECT_EQ(scrollMarkAt(view, index), expected) << "band row " << index;
    }
    EXPECT_EQ(scrollMarkAt(view, bandRows), ScrollMark::None) << "the grid's last row";
  }
}

TEST(ScrollBar, IsNotShownWhereTheWindowShowsEveryRow) {
  for (const TerminalSize window : {TerminalSize{80, 50}, TerminalSize{100, 60}}) {
    const GridView view = viewOf(window);
    for (int index = 0; index < view.shownRows(); ++index) EXPECT_EQ(scrollMarkAt(view, index), ScrollMark::None);
    EXPECT_EQ(clickStep(view, view.origin()), std::nullopt);
  }
}

TEST(ScrollBar, PagesOnAClickOnAnArrowAndNowhereElse) {
  // Clicks are window cells, row before column. In a window of 120 columns the grid has a margin
  // of (120 − 80) ÷ 2 = 20 on the left, so its column 80 is window column 100, and 101 is already
  // outside.
  const struct {
    std::string name;
    TerminalSize window;
    CellPosition clicked;
    std::optional<ViewStep> step;
  } cases[] = {
      {"▲", {80, 24}, {1, 80}, ViewStep::PageUp},
      {"▼", {80, 24}, {23, 80}, ViewStep::PageDown},
      {"the track", {80, 24}, {12, 80}, std::nullopt},
      {"the thumb", {80, 24}, {2, 80}, std::nullopt},
      {"beside ▲", {80, 24}, {1, 79}, std::nullopt},
      {"the frame below ▼, the grid's last row", {80, 24}, {24, 80}, std::nullopt},
      {"▲ of a grid centred across", {120, 24}, {1, 100}, ViewStep::PageUp},
      {"▼ of a grid centred across", {120, 24}, {23, 100}, ViewStep::PageDown},
      {"the margin right of ▲", {120, 24}, {1, 101}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(clickStep(viewOf(c.window), c.clicked), c.step) << c.name;
  }
}

// The high half of a colour byte is the background, the low half the foreground. An arrow takes
// the frame's foreground as its background under bright white, so 0x74 gives 0x4F and 0x12 gives
// 0x2F; track and thumb keep the frame's byte.
TEST(ScrollBar, DrawsItsMarksInTheFramesColours) {
  constexpr std::uint8_t redOnLightGrey = 0x74;
  constexpr std::uint8_t brightWhiteOnRed = 0x4F;
  EXPECT_EQ(scrollMarkCell(ScrollMark::Up, redOnLightGrey), (Cell{30, brightWhiteOnRed})) << "▲";
  EXPECT_EQ(scrollMarkCell(ScrollMark::Down, redOnLightGrey), (Cell{31, brightWhiteOnRed})) << "▼";
  EXPECT_EQ(scrollMarkCell(ScrollMark::Track, redOnLightGrey), (Cell{177, redOnLightGrey})) << "▒";
  EXPECT_EQ(scrollMarkCell(ScrollMark::Thumb, redOnLightGrey), (Cell{219, redOnLightGrey})) << "█";
  EXPECT_EQ(scrollMarkCell(ScrollMark::Up, 0x12), (Cell{30, 0x2F})) << "on a green frame, white on green";
}

}  // namespace
}  // namespace zelkamo
