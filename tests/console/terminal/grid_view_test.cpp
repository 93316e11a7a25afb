// The arithmetic of laying the 80 by 50 grid into a window: where the grid
// stands, which rows a low window shows, how the band moves and follows.

#include "console/terminal/grid_view.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zelkamo {
namespace {

// TerminalSize takes columns before rows, whereas CellPosition takes the row first: {100, 60} is a
// window 100 wide, but {6, 11} is row 6, column 11.
constexpr TerminalSize grid{80, 50};

// Fits a fresh view once, so a low window starts with its band at grid row 1.
GridView viewOf(TerminalSize window) {
  GridView view;
  view.fit(window, grid);
  return view;
}

// The origin is the window cell, counted from 1, that holds the grid's top left cell.
struct PlacementCase {
  std::string name;
  TerminalSize window;
  CellPosition origin;
  int shownRows;
};

TEST(GridView, StandsCentredInALargerWindowAndAtTheTopLeftOfALowerOne) {
  // The origin is half the spare space, rounded down, plus 1. For 239x63 that is 159 / 2 = 79 and
  // 13 / 2 = 6, giving column 80 and row 7. With too few rows the origin's row stays 1, while the
  // columns are still centred.
  const std::vector<PlacementCase> cases = {
      {"80x50 exactly", {80, 50}, {1, 1}, 50},
      {"100x60 centred", {100, 60}, {6, 11}, 50},
      {"101x61: the odd spare row and column go below and to the right", {101, 61}, {6, 11}, 50},
      {"239x63", {239, 63}, {7, 80}, 50},
      {"80x24: a band of 23 rows and row 50", {80, 24}, {1, 1}, 24},
      {"120x24: centred across, not down", {120, 24}, {1, 21}, 24},
      {"80x49: one row hidden", {80, 49}, {1, 1}, 49},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GridView view = viewOf(c.window);
    EXPECT_EQ(view.origin(), c.origin);
    EXPECT_EQ(view.shownRows(), c.shownRows);
    EXPECT_EQ(view.whole(), c.shownRows == grid.rows);
  }
}

TEST(GridView, ALowWindowShowsTheBandAndRow50OnItsLastRow) {
  // gridRowAt counts window rows from 0, unlike the cell positions, which count from 1. Index 23
  // is therefore the 24th and last window row, which holds grid row 50. Of the other 49 rows the
  // band shows 23, which leaves 26 hidden.
  const GridView view = viewOf({80, 24});
  EXPECT_EQ(view.gridRowAt(0), 1);
  EXPECT_EQ(view.gridRowAt(22), 23);
  EXPECT_EQ(view.gridRowAt(23), 50);
  EXPECT_EQ(view.hiddenAbove(), 0);
  EXPECT_EQ(view.hiddenBelow(), 26);
  EXPECT_EQ(view.windowCellOf({50, 68}), (CellPosition{24, 68}));
  EXPECT_EQ(view.windowCellOf({23, 1}), (CellPosition{23, 1}));
  EXPECT_EQ(view.windowCellOf({24, 1}), std::nullopt) << "hidden below the band";
  EXPECT_EQ(view.gridCellAt({24, 68}), (CellPosition{50, 68}));
}

TEST(GridView, WindowAndGridCellsMapBothWaysAndNothingOutsideTheGrid) {
  // The grid covers window rows 6 to 55 and columns 11 to 90. The cells checked below are its
  // corners, then one step beyond each edge.
  const GridView view = viewOf({100, 60});
  EXPECT_EQ(view.windowCellOf({1, 1}), (CellPosition{6, 11}));
  EXPECT_EQ(view.windowCellOf({50, 80}), (CellPosition{55, 90}));
  EXPECT_EQ(view.gridCellAt({6, 11}), (CellPosition{1, 1}));
  EXPECT_EQ(view.gridCellAt({55, 90}), (CellPosition{50, 80}));
  EXPECT_EQ(view.gridCellAt({5, 11}), std::nullopt) << "the margin above";
  EXPECT_EQ(view.gridCellAt({6, 10}), std::nullopt) << "the margin to the left";
  EXPECT_EQ(view.gridCellAt({56, 11}), std::nullopt) << "the margin below";
  EXPECT_EQ(view.gridCellAt({6, 91}), std::nullopt) << "the margin to the right";
  EXPECT_EQ(view.windowCellOf({0, 1}), std::nullopt);
  EXPECT_EQ(view.windowCellOf({1, 81}), std::nullopt);
}

struct StepCase {
  std::string name;
  std::vector<ViewStep> steps;
  int firstRow;  ///< the grid row at the top of the band afterwards
};

TEST(GridView, TheBandMovesByItsStepsAndStopsAtBothEnds) {
  // At 80x24 the band has 23 rows: a page is 22, the last band starts at row 27.
  const std::vector<StepCase> cases = {
      {"line down", {ViewStep::LineDown}, 2},
      {"line up at the top stays", {ViewStep::LineUp}, 1},
      {"page down", {ViewStep::PageDown}, 23},
      {"two pages down stop at the last band", {ViewStep::PageDown, ViewStep::PageDown}, 27},
      {"page down and up", {ViewStep::PageDown, ViewStep::PageUp}, 1},
      {"wheel down", {ViewStep::WheelDown}, 4},
      {"wheel down and up", {ViewStep::WheelDown, ViewStep::WheelDown, ViewStep::WheelUp}, 4},
      {"last", {ViewStep::Last}, 27},
      {"last then line down stays", {ViewStep::Last, ViewStep::LineDown}, 27},
      {"last then first", {ViewStep::Last, ViewStep::First}, 1},
  };
  // Each case gets its own view, so steps don't carry over. A wheel step is 3 rows: down, down, up
  // goes 1, 4, 7, 4.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GridView view = viewOf({80, 24});
    // move returns true even when the band is already at its end and stays put; it returns false
    // for a whole view, as the next test expects.
    for (const ViewStep step : c.steps) EXPECT_TRUE(view.move(step));
    EXPECT_EQ(view.gridRowAt(0), c.firstRow);
    EXPECT_EQ(view.hiddenAbove(), c.firstRow - 1);
    // Rows hidden above and below add up to 26 wherever the band stands: at first row 4 they are 3
    // and 23.
    EXPECT_EQ(view.hiddenBelow(), 27 - c.firstRow);
  }
}

TEST(GridView, AWholeViewDoesNotMove) {
  GridView view = viewOf({100, 60});
  EXPECT_FALSE(view.move(ViewStep::PageDown));
  EXPECT_EQ(view.gridRowAt(0), 1);
}

TEST(GridView, TheBandFollowsTheCursorJustEnoughAndNotForRow50) {
  GridView view = viewOf({80, 24});
  // Following row 40 moves the 23-row band only as far as needed: 40 - 23 + 1 = 18, so it shows
  // rows 18 to 40.
  view.follow(40);
  EXPECT_EQ(view.gridRowAt(0), 18) << "row 40 becomes the band's last row";
  view.follow(30);
  EXPECT_EQ(view.gridRowAt(0), 18) << "already in the band";
  view.follow(15);
  EXPECT_EQ(view.gridRowAt(0), 15) << "row 15 becomes the band's first row";
  view.follow(50);
  EXPECT_EQ(view.gridRowAt(0), 15) << "row 50 always shows";
}

TEST(GridView, ANewWindowSizeKeepsTheBandWhereItStillCan) {
  GridView view = viewOf({80, 24});
  // The page brings the band to row 23. In the taller window the last possible start is 49 - 29 +
  // 1 = 21, so fit pulls the band back by two rows. Once all 50 rows fit, the view starts at row 1
  // again.
  view.move(ViewStep::PageDown);
  view.fit({80, 30}, grid);
  EXPECT_EQ(view.gridRowAt(0), 21) << "the last band of a 29-row band starts at row 21";
  view.fit({80, 50}, grid);
  EXPECT_TRUE(view.whole());
  EXPECT_EQ(view.gridRowAt(0), 1);
}

}  // namespace
}  // namespace zelkamo
