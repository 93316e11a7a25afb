// The real program in the window a user has: a window lower than 50 rows shows
// the grid's row 50 on its last row and a band of the rows above, marked where
// rows are hidden and scrolled by keys and the wheel; a larger window shows the
// grid centred; a click on a menu row chooses it; windows far too large for
// any screen cost no more memory than a large one; and every way out leaves
// the mouse modes off.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "testkit/screen_texts/menu_prompt.hpp"
#include "tests/reliability/process_memory.hpp"
#include "tests/reliability/zelkamo_session.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo::testing {
namespace {

using namespace std::chrono_literals;

/// The terminal mode of mouse reports in the SGR form, the one the program reads.
constexpr int sgrMouseMode = 1006;
constexpr int gridColumns = 80;
constexpr int gridRows = 50;

struct Window {
  const char* name;
  int columns;
  int rows;
};

void PrintTo(const Window& window, std::ostream* out) { *out << window.columns << "x" << window.rows; }

/// What the 80 by 50 window showed at a place: every cell (an erased one as
/// the blank it looks like) and the cursor.
struct Grid {
  std::vector<ScreenCell> cells;
  int cursorRow = 1;
  int cursorColumn = 1;

  const ScreenCell& at(int row, int column) const {
    return cells[static_cast<std::size_t>((row - 1) * gridColumns + column - 1)];
  }
};

Grid captureGrid(const PtyTerminal& terminal) {
  Grid grid;
  grid.cells = gridCells(terminal);
  grid.cursorRow = terminal.cursorRow();
  grid.cursorColumn = terminal.cursorColumn();
  return grid;
}

/// Where the rules put the grid in a window, with the band from grid row `firstRow`.
struct Layout {
  Window window;
  int firstRow = 1;

  bool whole() const { return window.rows >= gridRows; }
  int bandRows() const { return std::min(window.rows, gridRows) - 1; }
  int top() const { return whole() ? (window.rows - gridRows) / 2 + 1 : 1; }
  int left() const { return (window.columns - gridColumns) / 2 + 1; }
  /// The window row of a grid row, or nullopt when it is hidden.
  std::optional<int> windowRow(int gridRow) const {
    if (gridRow == gridRows) return top() + bandRows();
    if (gridRow < firstRow || gridRow >= firstRow + bandRows()) return std::nullopt;
    return top() + gridRow - firstRow;
  }
  int hiddenAbove() const { return firstRow - 1; }
  int hiddenBelow() const { return gridRows - 1 - (firstRow - 1 + bandRows()); }
  /// The window column of the scroll bar, the grid's last: the frame's, where the band leaves rows hidden.
  int barColumn() const { return left() + gridColumns - 1; }
  bool scrollBarShown() const { return !whole(); }
};

/// What the window shows at a grid cell: the cell, as it looks, where the layout places it.
ScreenCell shownAt(const PtyTerminal& terminal, const Layout& layout, int gridRow, int column) {
  return shownAsWritten(terminal.cell(*layout.windowRow(gridRow), layout.left() + column - 1));
}

/// One part of the view: success, or what is out of place.
using ViewPart = ::testing::AssertionResult (*)(const PtyTerminal&, const Grid&, const Layout&);

::testing::AssertionResult hasTheWindowsSize(const PtyTerminal& terminal, const Grid&, const Layout& layout) {
  if (terminal.columns() == layout.window.columns && terminal.rows() == layout.window.rows) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the emulator is " << terminal.columns() << "x" << terminal.rows();
}

/// Every cell of every shown grid row in place, but for the scroll bar's.
::testing::AssertionResult showsTheGridRows(const PtyTerminal& terminal, const Grid& grid, const Layout& layout) {
  for (int gridRow = 1; gridRow <= gridRows; ++gridRow) {
    if (!layout.windowRow(gridRow)) continue;
    const bool barRow = layout.scrollBarShown() && gridRow != gridRows;
    for (int column = 1; column <= (barRow ? gridColumns - 1 : gridColumns); ++column) {
      const ScreenCell shown = shownAt(terminal, layout, gridRow, column);
      if (shown != grid.at(gridRow, column)) {
        return ::testing::AssertionFailure() << "grid row " << gridRow << ", column " << column << " shows " << shown
                                             << ", was " << grid.at(gridRow, column) << "\n"
                                             << terminal.screenText();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

/// The cells around the grid blank in the terminal's default colours (the emulator's -1).
::testing::AssertionResult leavesTheRestBlank(const PtyTerminal& terminal, const Grid&, const Layout& layout) {
  std::vector<bool> showsGridRow(static_cast<std::size_t>(layout.window.rows + 1), false);
  for (int gridRow = 1; gridRow <= gridRows; ++gridRow) {
    if (const auto row = layout.windowRow(gridRow)) showsGridRow[static_cast<std::size_t>(*row)] = true;
  }
  for (int row = 1; row <= layout.window.rows; ++row) {
    for (int column = 1; column <= layout.window.columns; ++column) {
      const bool inGrid = showsGridRow[static_cast<std::size_t>(row)] && column >= layout.left() &&
                          column < layout.left() + gridColumns;
      const ScreenCell shown = shownAsWritten(terminal.cell(row, column));
      if (!inGrid && shown != ScreenCell{" "}) {
        return ::testing::AssertionFailure() << "row " << row << ", column " << column << " outside the grid shows "
                                             << shown << ", not a blank in the default colours";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

/// The scroll bar's cell on the band's `index`th row (from 0).
ScreenCell barCell(const PtyTerminal& terminal, const Layout& layout, int index) {
  return terminal.cell(layout.top() + index, layout.barColumn());
}

/// Where the band leaves rows hidden, the frame's column on the band's rows is
/// a scroll bar: ▲ and ▼ bright white on the frame's colour at its ends.
::testing::AssertionResult showsTheArrows(const PtyTerminal& terminal, const Grid&, const Layout& layout) {
  if (!layout.scrollBarShown()) return ::testing::AssertionSuccess();
  const auto arrow = [](const ScreenCell& cell, const char* text) {
    return cell.text == text && cell.foreground == shownColour::brightWhite && cell.background == frameColour;
  };
  const ScreenCell up = barCell(terminal, layout, 0);
  const ScreenCell down = barCell(terminal, layout, layout.bandRows() - 1);
  if (arrow(up, "▲") && arrow(down, "▼")) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the arrows show " << up << " and " << down << "\n" << terminal.screenText();
}

/// Between the arrows, a track of shaded blocks in the frame's colour with a
/// thumb of full ones in one piece, as long and as far down as the band is in
/// the 49 rows it scrolls through (within a cell), and at the track's end
/// where the band is at the grid's.
::testing::AssertionResult showsTheThumb(const PtyTerminal& terminal, const Grid&, const Layout& layout) {
  if (!layout.scrollBarShown()) return ::testing::AssertionSuccess();
  const int track = layout.bandRows() - 2;
  std::vector<int> thumbCells;
  for (int cell = 0; cell < track; ++cell) {
    const ScreenCell shown = barCell(terminal, layout, cell + 1);
    if (filledWith(shown, frameColour)) {
      thumbCells.push_back(cell);
    } else if (shown.text != "▒" || shown.foreground != frameColour) {
      return ::testing::AssertionFailure() << "the track shows " << shown << " at its cell " << cell;
    }
  }
  const int thumb = static_cast<int>(thumbCells.size());
  if (thumb == 0 || thumbCells.back() - thumbCells.front() + 1 != thumb) {
    return ::testing::AssertionFailure() << "the thumb is " << thumb << " cells, not in one piece:\n"
                                         << terminal.screenText();
  }
  const double length = static_cast<double>(track) * layout.bandRows() / (gridRows - 1);
  const int hidden = layout.hiddenAbove() + layout.hiddenBelow();
  const double start = static_cast<double>(track - thumb) * layout.hiddenAbove() / hidden;
  const bool atTheEnds = (layout.hiddenAbove() != 0 || thumbCells.front() == 0) &&
                         (layout.hiddenBelow() != 0 || thumbCells.back() == track - 1);
  if (std::abs(thumb - length) < 1 && std::abs(thumbCells.front() - start) < 1 && atTheEnds) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the thumb stands on track cells " << thumbCells.front() << " to "
                                       << thumbCells.back() << " of " << track << ", the band from grid row "
                                       << layout.firstRow << ":\n"
                                       << terminal.screenText();
}

/// The cursor on its cell, or hidden where its row is scrolled out of view.
::testing::AssertionResult showsTheCursor(const PtyTerminal& terminal, const Grid& grid, const Layout& layout) {
  const auto cursorRow = layout.windowRow(grid.cursorRow);
  if (!cursorRow) {
    if (!terminal.cursorVisible()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the cursor shows, its row scrolled out of view:\n"
                                         << terminal.screenText();
  }
  if (terminal.cursorRow() != *cursorRow || terminal.cursorColumn() != layout.left() + grid.cursorColumn - 1) {
    return ::testing::AssertionFailure() << "the cursor is at " << terminal.cursorRow() << ","
                                         << terminal.cursorColumn();
  }
  return ::testing::AssertionSuccess();
}

/// Whether the window shows the grid as `layout` places it, part by part.
::testing::AssertionResult showsView(const PtyTerminal& terminal, const Grid& grid, const Layout& layout) {
  constexpr ViewPart parts[] = {hasTheWindowsSize, showsTheGridRows, leavesTheRestBlank,
                                showsTheArrows,    showsTheThumb,    showsTheCursor};
  for (const ViewPart part : parts) {
    if (auto shown = part(terminal, grid, layout); !shown) return shown;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult waitForView(PtyTerminal& terminal, const Grid& grid, const Layout& layout) {
  if (terminal.waitUntil([&](const PtyTerminal& shown) { return showsView(shown, grid, layout); })) {
    return ::testing::AssertionSuccess();
  }
  return showsView(terminal, grid, layout);
}

const Window fullSize{"Full80x50", 80, 50};
constexpr Window classic80x24{"Classic80x24", 80, 24};

/// Brings the program to `place` at 80x50, keeps the grid shown there in
/// `grid`, makes the window 80x24 and waits for the view of that grid.
::testing::AssertionResult showAt80x24(PtyTerminal& terminal, WaitingPlace place, Grid& grid) {
  if (auto reached = reach(terminal, place); !reached) return reached;
  terminal.settle();
  grid = captureGrid(terminal);
  terminal.resize(classic80x24.columns, classic80x24.rows);
  return waitForView(terminal, grid, Layout{classic80x24});
}

class ViewOfTheGrid : public ::testing::TestWithParam<std::tuple<Window, WaitingPlace>> {};

// Resized at every place the program waits, in both directions, the window
// shows the grid by the rules and the program goes on as before.
TEST_P(ViewOfTheGrid, ShowsTheGridByTheRulesAndTheSameAgainAt80x50) {
  const auto& [window, place] = GetParam();
  PtyTerminal terminal = startZelkamo();
  ASSERT_TRUE(reach(terminal, place));
  terminal.settle();
  const Grid grid = captureGrid(terminal);
  terminal.resize(window.columns, window.rows);
  EXPECT_TRUE(waitForView(terminal, grid, Layout{window}));
  EXPECT_EQ(terminal.mouseReporting(), place == WaitingPlace::Menu) << "mouse reporting in the menu only";
  EXPECT_EQ(terminal.privateModeOn(sgrMouseMode), place == WaitingPlace::Menu) << "its reports in the SGR form";
  EXPECT_EQ(terminal.alternateScrolling(), window.rows < gridRows) << "the wheel as arrows where the view scrolls";
  terminal.resize(gridColumns, gridRows);
  EXPECT_TRUE(waitForView(terminal, grid, Layout{fullSize}));
  EXPECT_FALSE(terminal.alternateScrolling());
  EXPECT_TRUE(showsWaitingPlace(terminal, place));
  EXPECT_EQ(leaveWithEscape(terminal), 0);
  EXPECT_TRUE(restoredTerminal(terminal));
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndPlaces, ViewOfTheGrid,
    ::testing::Combine(::testing::Values(Window{"Classic80x24", 80, 24}, Window{"Low80x30", 80, 30},
                                         Window{"OneRowShort80x49", 80, 49}, fullSize, Window{"Large100x60", 100, 60},
                                         Window{"Maximised239x63", 239, 63}, Window{"Smallest80x20", 80, 20},
                                         Window{"WideAndLow120x24", 120, 24}),
                       ::testing::ValuesIn(allWaitingPlaces())),
    [](const ::testing::TestParamInfo<std::tuple<Window, WaitingPlace>>& param) {
      return std::string(std::get<0>(param.param).name) + nameOf(std::get<1>(param.param));
    });

/// A menu entry's cells: from the bracket before its number to the end of its second unit.
constexpr int entryWidth = 30;
/// The column of a menu entry's first cell: odd numbers on the left, even ones on the right.
constexpr int entryColumn(int menuNumber) { return menuNumber % 2 == 1 ? 18 : 49; }

/// The menu at 80x24, reached at 80x50 and captured there.
class MenuAt80x24 : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(showAt80x24(terminal_, WaitingPlace::Menu, menu_)); }

  ::testing::AssertionResult showsBand(int firstRow) {
    return waitForView(terminal_, menu_, Layout{classic, firstRow});
  }

  /// The heading that the conversion screen of a menu entry shows: "Umrechnung", its units and the arrow.
  std::string headingOf(int menuNumber) const {
    const int row = (menuNumber + 1) / 2 + 1;
    std::string entry;
    for (int column = entryColumn(menuNumber); column < entryColumn(menuNumber) + entryWidth; ++column) {
      entry += menu_.at(row, column).text;
    }
    const auto trimmed = [](std::string text) { return text.erase(text.find_last_not_of(' ') + 1); };
    const std::string arrow = "─► ";
    const std::size_t arrowAt = entry.find(arrow);
    const std::size_t unitsAt = entry.find("│") + std::string("│").size();
    return "Umrechnung " + trimmed(entry.substr(unitsAt, arrowAt - unitsAt)) + " ─► " +
           trimmed(entry.substr(arrowAt + arrow.size()));
  }

  ::testing::AssertionResult showsConversionOf(int menuNumber) {
    const std::string heading = headingOf(menuNumber);
    if (terminal_.waitUntil([&heading](const PtyTerminal& shown) {
          return shown.rowText(6).find(heading) != std::string::npos &&
                 shown.rowText(15).find("[") != std::string::npos;
        })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no conversion screen with \"" << heading << "\":\n"
                                         << terminal_.screenText();
  }

  ::testing::AssertionResult backAtTheMenu() {
    sendEscape(terminal_);
    return showsBand(1);
  }

  static constexpr Window classic = classic80x24;
  PtyTerminal terminal_ = startZelkamo();
  Grid menu_;
};

TEST_F(MenuAt80x24, ThePageKeysAndTheCursorKeysMoveTheBand) {
  // 23 rows in the band: a page moves it by 22, the last band starts at row 27.
  const struct {
    const char* key;
    int firstRow;
  } steps[] = {{"\x1b[6~", 23}, {"\x1b[6~", 27}, {"\x1b[6~", 27}, {"\x1b[5~", 5}, {"\x1b[5~", 1}, {"\x1b[B", 2},
               {"\x1b[B", 3},   {"\x1b[A", 2},   {"\x1b[F", 27},  {"\x1b[H", 1},  {"\x1b[A", 1}};
  for (const auto& step : steps) {
    terminal_.send(step.key);
    ASSERT_TRUE(showsBand(step.firstRow)) << "after " << step.key + 1;
  }
  // The band does not hide the choice field: a number typed goes into it and is taken.
  terminal_.send("\x1b[6~");
  ASSERT_TRUE(showsBand(23));
  terminal_.send("96\r");
  EXPECT_TRUE(showsConversionOf(96));
}

TEST_F(MenuAt80x24, TheWheelMovesTheBandByThreeRows) {
  const struct {
    WheelTurn turn;
    int row;
    int column;
    int firstRow;
  } steps[] = {{WheelTurn::Down, 10, 40, 4},
               {WheelTurn::Down, 1, 1, 7},
               {WheelTurn::Up, 24, 80, 4},
               {WheelTurn::Up, 10, 40, 1},
               {WheelTurn::Up, 10, 40, 1}};
  for (const auto& step : steps) {
    terminal_.turnWheel(step.turn, step.row, step.column);
    ASSERT_TRUE(showsBand(step.firstRow));
  }
  for (int firstRow = 4; firstRow <= 27; firstRow = std::min(firstRow + 3, 27)) {
    terminal_.turnWheel(WheelTurn::Down, 10, 40);
    ASSERT_TRUE(showsBand(firstRow));
    if (firstRow == 27) break;
  }
}

// A click on ▼ or ▲ moves the band by a page, as PgDn and PgUp do, and chooses nothing.
TEST_F(MenuAt80x24, AClickOnAnArrowMovesTheBandByAPage) {
  const struct {
    int row;  ///< of the click in the frame's column: 23 ▼, 1 ▲
    int firstRow;
  } steps[] = {{23, 23}, {23, 27}, {23, 27}, {1, 5}, {1, 1}, {1, 1}};
  for (const auto& step : steps) {
    terminal_.click(step.row, classic.columns);
    ASSERT_TRUE(showsBand(step.firstRow)) << "after a click on row " << step.row;
  }
  EXPECT_TRUE(terminal_.mouseReporting()) << "still the menu";
}

// A click chooses its entry whatever the choice field holds: with 12 typed, a
// click on entry 5 chooses 5, not 15 or 125.
TEST_F(MenuAt80x24, AClickChoosesItsEntryWhateverTheChoiceFieldHolds) {
  for (const std::string typed : {"9", "12"}) {
    terminal_.send(typed);
    const std::string field = menuPromptWithChoice((typed + " ").substr(0, 2));
    ASSERT_TRUE(terminal_.waitUntil([&field](const PtyTerminal& shown) {
      return shown.rowText(classic.rows).find(field) != std::string::npos;
    })) << terminal_.screenText();
    terminal_.click(4, entryColumn(5) + 8);
    ASSERT_TRUE(showsConversionOf(5)) << "after " << typed;
    ASSERT_TRUE(backAtTheMenu());
  }
}

// Every conversion, brought into view with the page keys, is chosen by a
// click on its entry, each at another of its cells, so that every cell of an
// entry counts, both ends among them; a click beside the entries does nothing.
TEST_F(MenuAt80x24, AClickOnAnEntryChoosesItsConversion) {
  terminal_.click(5, 10);                 // a group name
  terminal_.click(5, 17);                 // the rule before the first entry
  terminal_.click(5, 48);                 // the rule between the entries
  terminal_.click(5, 79);                 // the blank after the second entry
  terminal_.click(24, menuChoiceColumn);  // the choice field
  EXPECT_TRUE(showsBand(1));
  EXPECT_EQ(terminal_.waitForExit(200ms), std::nullopt);
  for (int number = 1; number <= 96; ++number) {
    const int gridRow = (number + 1) / 2 + 1;
    const int firstRow = gridRow <= 23 ? 1 : gridRow <= 45 ? 23 : 27;
    if (firstRow != 1) terminal_.send(firstRow == 23 ? "\x1b[6~" : "\x1b[F");
    ASSERT_TRUE(showsBand(firstRow)) << number;
    terminal_.click(gridRow - firstRow + 1, entryColumn(number) + (number - 1) % entryWidth);
    ASSERT_TRUE(showsConversionOf(number)) << number;
    EXPECT_FALSE(terminal_.mouseReporting()) << "on the conversion screen";
    ASSERT_TRUE(backAtTheMenu()) << number;
  }
}

// At the key wait after a result, the keys that move the band (a wheel turned
// on the conversion screen sends the cursor keys) move it and are no key for a
// new calculation.
TEST(ConversionScreenAt80x24, IsWholeAtFirstAndTheCursorKeysScrollItWithoutANewCalculation) {
  PtyTerminal terminal = startZelkamo();
  Grid result;
  ASSERT_TRUE(showAt80x24(terminal, WaitingPlace::ResultKey, result));
  constexpr Window classic = classic80x24;
  EXPECT_NE(terminal.rowText(19).find(resultLineText), std::string::npos) << terminal.screenText();
  terminal.send("\x1b[B\x1b[B\x1b[B");
  ASSERT_TRUE(waitForView(terminal, result, Layout{classic, 4}));
  terminal.send("\x1b[H");
  ASSERT_TRUE(waitForView(terminal, result, Layout{classic, 1}));
  terminal.send("x");
  EXPECT_TRUE(terminal.waitUntil([](const PtyTerminal& shown) {
    return shown.rowText(19).find(resultLineText) == std::string::npos &&
           shown.rowText(15).find("[") != std::string::npos;
  })) << "any other key: a new value\n"
      << terminal.screenText();
}

// Scrolled away from the value field, the cursor is hidden rather than left on
// another row; scrolled back, it stands in the field again.
TEST(ConversionScreenAt80x24, HidesTheCursorWhileTheValueFieldIsScrolledOutOfView) {
  PtyTerminal terminal = startZelkamo();
  Grid field;
  ASSERT_TRUE(showAt80x24(terminal, WaitingPlace::ValueField, field));
  constexpr Window classic = classic80x24;
  terminal.send("\x1b[6~");
  ASSERT_TRUE(waitForView(terminal, field, Layout{classic, 23}));
  // The cursor's state may reach the terminal in a write of its own behind the view's cells.
  EXPECT_TRUE(terminal.waitUntil([](const PtyTerminal& t) { return !t.cursorVisible(); }));
  terminal.send("\x1b[H");
  ASSERT_TRUE(waitForView(terminal, field, Layout{classic, 1}));
  EXPECT_TRUE(terminal.waitUntil([](const PtyTerminal& t) { return t.cursorVisible(); }));
}

class NoticeWhileRunning : public ::testing::TestWithParam<WaitingPlace> {};

// The notice mid-run: keys behind it are discarded; grown again, the window
// shows the grid as the keys before the notice left it; Esc ends the program
// with status 1 and one line on standard error, at every place alike.
TEST_P(NoticeWhileRunning, DiscardsKeysAndEscEndsWithStatusOne) {
  PtyTerminal terminal = startZelkamo();
  ASSERT_TRUE(reach(terminal, GetParam()));
  terminal.settle();
  const Grid before = captureGrid(terminal);
  terminal.resize(60, 20);
  ASSERT_TRUE(terminal.waitForText("Fenster zu klein")) << terminal.screenText();
  EXPECT_FALSE(terminal.mouseReporting());
  terminal.send("12\r7\x08");
  terminal.settle();
  terminal.resize(gridColumns, gridRows);
  EXPECT_TRUE(waitForView(terminal, before, Layout{fullSize}));
  terminal.resize(79, 50);
  ASSERT_TRUE(terminal.waitForText("Esc beendet Zelkamo")) << terminal.screenText();
  sendEscape(terminal);
  EXPECT_EQ(terminal.waitForExit(), 1);
  EXPECT_TRUE(restoredTerminal(terminal));
  EXPECT_NE(terminal.output().find("nötig sind mindestens 80 x 20."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Places, NoticeWhileRunning, ::testing::ValuesIn(allWaitingPlaces()),
                         [](const ::testing::TestParamInfo<WaitingPlace>& param) { return nameOf(param.param); });

// Sizes that no screen holds: curses is given no more than a bounded size, so
// the program lives on with its memory bounded, and shows the same screen
// again at 80x50.
TEST(WindowFarTooLarge, KeepsTheProgramAliveWithBoundedMemory) {
  PtyTerminal terminal = startZelkamo();
  ASSERT_TRUE(reach(terminal, WaitingPlace::Menu));
  terminal.settle();
  const Grid menu = captureGrid(terminal);
  const std::optional<ProcessMemory> atStart = readProcessMemory(terminal.pid());
  ASSERT_TRUE(atStart);
  // Curses' three windows of at most 400 by 200 cells, with room to spare.
  constexpr long boundKiB = 32 * 1024;
  const Window sizes[] = {{"", 32768, 50}, {"", 80, 32768}, {"", 65535, 65535}, {"", 32767, 32767}};
  for (const Window& size : sizes) {
    terminal.resizeWithoutEmulator(size.columns, size.rows);
    terminal.settle(100ms, 3s);
    ASSERT_EQ(terminal.waitForExit(0ms), std::nullopt) << size.columns << "x" << size.rows;
    const std::optional<ProcessMemory> now = readProcessMemory(terminal.pid());
    ASSERT_TRUE(now);
    EXPECT_LE(now->peakResidentKiB, atStart->peakResidentKiB + boundKiB) << *now;
  }
  terminal.resize(gridColumns, gridRows);
  EXPECT_TRUE(waitForView(terminal, menu, Layout{fullSize}));
  terminal.send("2\r");
  EXPECT_TRUE(
      terminal.waitUntil([](const PtyTerminal& shown) { return showsWaitingPlace(shown, WaitingPlace::ValueField); }));
  EXPECT_EQ(leaveWithEscape(terminal), 0);
  EXPECT_TRUE(restoredTerminal(terminal));
}

}  // namespace
}  // namespace zelkamo::testing
