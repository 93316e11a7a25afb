// The state-changing operations: setScreenSize, setColours, moveCursor, clearScreen,
// and the start-up scroll.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/console/screen/screen_test_support.hpp"

namespace zelkamo {
namespace {

using testing::expectInvalidCall;
using testing::fillRowsWithLabels;
using testing::RecordingDisplay;
using testing::rowLabel;
using testing::rowStart;
using testing::stateOf;

// Stands for an argument left out, so that a later one can be given while the earlier one keeps
// its current value.
constexpr auto none = std::nullopt;

TEST(TextScreenStart, TakesOverABlankLightGreyDisplayWithHiddenCursor) {
  // The arguments are columns, rows, cursor row and cursor column, so the size is given width
  // first but the position row first.
  const TextScreen screen(80, 25, 12, 34);
  EXPECT_EQ(screen.columns(), 80);
  EXPECT_EQ(screen.rows(), 25);
  EXPECT_EQ(screen.cursorRow(), 12);
  EXPECT_EQ(screen.cursorColumn(), 34);
  EXPECT_FALSE(screen.cursorVisible());
  EXPECT_EQ(screen.foreground(), 7);
  EXPECT_EQ(screen.background(), 0);
  EXPECT_EQ(screen.attribute(), 7);
  EXPECT_EQ(screen.cell(1, 1), (Cell{' ', 7}));
  EXPECT_EQ(screen.cell(25, 80), (Cell{' ', 7}));
}

TEST(TextScreenStart, CursorOnTheLastRowMakesTheFirstOperationScrollTheTextWindowOnce) {
  TextScreen screen(80, 25, 25, 1);
  // Content of rows 24 and 25 written as the previous user's plain output would be.
  screen.writePlainText("A\r\nB");
  // The line feed on row 25 has already scrolled the whole grid once, taking "A" to row 24 and
  // leaving the cursor after "B" at row 25, column 2. Plain writing does not use up the pending
  // start-up scroll.
  ASSERT_EQ(rowStart(screen, 24, 1), "A");
  // The pending scroll runs before the colours change. It moves rows 1 to 24 only, so "A" goes to
  // row 23 and row 24 is blanked, while "B" stays put. The cursor goes up to row 24 and keeps
  // column 2.
  screen.setColours(4, 7);
  EXPECT_EQ(rowStart(screen, 23, 1), "A") << "the text window moved up by one row";
  EXPECT_EQ(screen.rowText(24), testing::blankRow(screen));
  EXPECT_EQ(screen.cell(24, 1).attribute, 7) << "blanked before the new colours take effect";
  EXPECT_EQ(rowStart(screen, 25, 1), "B") << "the bottom row does not scroll";
  EXPECT_EQ(screen.cursorRow(), 24);
  EXPECT_EQ(screen.cursorColumn(), 2);

  // Even the same call with the same colours must not scroll again, since the start-up scroll has
  // been used up.
  screen.setColours(4, 7);
  EXPECT_EQ(rowStart(screen, 23, 1), "A") << "only the first operation scrolls";
  EXPECT_EQ(screen.cursorRow(), 24);
}

TEST(TextScreenStart, CursorElsewhereMeansNoStartUpScroll) {
  // Row 24 is the last row of the text window but not of the screen, so nothing is pending.
  TextScreen screen(80, 25, 24, 1);
  screen.writePlainText("A");
  screen.setColours(4, 7);
  EXPECT_EQ(rowStart(screen, 24, 1), "A");
  EXPECT_EQ(screen.cursorRow(), 24);
}

TEST(TextScreenStart, AFailingFirstOperationLeavesTheStartUpScrollPending) {
  TextScreen screen(80, 25, 25, 1);
  // The colour has to be checked before the scroll is carried out; otherwise the comparison of
  // states would find rows and cursor moved.
  expectInvalidCall(
      screen, [&] { screen.setColours(32); }, FailingOperation::SetColours, "setColours(32)");
  // The row is left out on purpose: the cursor can get from 25 to 24 only through the scroll.
  screen.moveCursor(none, 5);
  EXPECT_EQ(screen.cursorRow(), 24) << "the first operation carried out scrolls";
}

TEST(TextScreenStart, AnEmptyTextDoesNothingAndLeavesTheStartUpScrollPending) {
  TextScreen screen(80, 25, 25, 1);
  screen.writePlainText("A");
  // The early exit for an empty text comes before the start-up scroll, so "A" stays on row 25 and
  // the scroll waits for setColours.
  screen.writeText("");
  EXPECT_EQ(rowStart(screen, 25, 1), "A");
  EXPECT_EQ(screen.cursorRow(), 25);
  screen.setColours(4, 7);
  EXPECT_EQ(screen.cursorRow(), 24) << "the next operation scrolls";
}

struct AttributeCase {
  int foreground;
  int background;
  int attribute;
};

// The low four bits are the foreground modulo 16, the next three the background modulo 8, and the
// top bit is set for foregrounds from 16 up. For 23 on 9 that is 7 + 1 * 16 + 128 = 0x97.
TEST(TextScreenColours, AttributeCombinesBlinkBackgroundAndForeground) {
  const std::vector<AttributeCase> cases = {
      {7, 0, 0x07}, {4, 7, 0x74},  {15, 12, 0x4F} /* background 12 shows as 4 */,
      {0, 8, 0x00}, {16, 0, 0x80}, {31, 15, 0xFF},
      {2, 1, 0x12}, {23, 9, 0x97},
  };
  for (const AttributeCase& c : cases) {
    TextScreen screen(80, 50);
    screen.setColours(static_cast<std::int16_t>(c.foreground), static_cast<std::int16_t>(c.background));
    EXPECT_EQ(screen.attribute(), c.attribute) << "foreground " << c.foreground << ", background " << c.background;
  }
}

TEST(TextScreenColours, AnAbsentColourKeepsItsValueAndNothingOnScreenChanges) {
  TextScreen screen(80, 50);
  screen.writeText("x");
  screen.setColours(4, 7);
  // Only the foreground is passed, so background 7 from the call before must remain.
  screen.setColours(0);
  EXPECT_EQ(screen.foreground(), 0);
  EXPECT_EQ(screen.background(), 7);
  screen.setColours(none, 1);
  EXPECT_EQ(screen.foreground(), 0);
  EXPECT_EQ(screen.background(), 1);
  // 'x' was written before the first colour change and keeps attribute 7: setting colours affects
  // later writes, not cells already on the screen.
  EXPECT_EQ(screen.cell(1, 1), (Cell{'x', 7}));
}

TEST(TextScreenColours, WritesUseTheCurrentAttribute) {
  TextScreen screen(80, 50);
  // Background 12 loses its high bit and becomes 4, so the attribute is 4 * 16 + 15 = 0x4F.
  screen.setColours(15, 12);
  screen.writeText("ab");
  EXPECT_EQ(screen.cell(1, 1), (Cell{'a', 0x4F}));
  EXPECT_EQ(screen.cell(1, 2), (Cell{'b', 0x4F}));
  EXPECT_EQ(screen.cell(1, 3), (Cell{' ', 7})) << "cells not written keep theirs";
}

TEST(TextScreenColours, InvalidColoursAreError5AndChangeNothing) {
  struct Case {
    const char* name;
    ValueOrCurrent foreground;
    ValueOrCurrent background;
  };
  // Foregrounds run from 0 to 31 and backgrounds from 0 to 15. Leaving out both is an error too,
  // and a valid foreground does not make up for a bad background.
  const std::vector<Case> cases = {
      {"no arguments", none, none},    {"foreground 32", 32, none},
      {"background 16", none, 16},     {"foreground -1", -1, 0},
      {"background -1", 2, -1},        {"foreground 256", 256, none},
      {"both out of range", 300, 300}, {"valid foreground, background 16", 4, 16},
  };
  for (const Case& c : cases) {
    TextScreen screen(80, 50);
    screen.setColours(4, 7);
    expectInvalidCall(
        screen, [&] { screen.setColours(c.foreground, c.background); }, FailingOperation::SetColours, c.name);
  }
}

class TextScreenCursor : public ::testing::Test {
 protected:
  TextScreen screen{80, 50};
};

TEST_F(TextScreenCursor, AbsentRowOrColumnKeepsItsValue) {
  screen.moveCursor(20, 30);
  EXPECT_EQ(screen.cursorRow(), 20);
  EXPECT_EQ(screen.cursorColumn(), 30);
  // A single argument is the row. Row 50 lies below the text window, yet the cursor may be placed
  // there explicitly.
  screen.moveCursor(50);
  EXPECT_EQ(screen.cursorRow(), 50) << "the bottom row is reachable";
  EXPECT_EQ(screen.cursorColumn(), 30);
  screen.moveCursor(none, 5);
  EXPECT_EQ(screen.cursorRow(), 50);
  EXPECT_EQ(screen.cursorColumn(), 5);
  EXPECT_FALSE(screen.cursorVisible()) << "only the visible argument shows the cursor";
}

TEST_F(TextScreenCursor, AbsentColumnKeepsThePastTheLastColumnState) {
  // Writing in column 80 does not wrap at once: the position becomes 81 and the wrap waits for the
  // next character. cursorColumn reports this state as 1, so only cursorColumnOrPastEnd tells it
  // from a real column 1.
  screen.moveCursor(10, 80);
  screen.writeText("x");
  ASSERT_EQ(screen.cursorColumnOrPastEnd(), 81);
  // Giving a row alone keeps position 81, so the pending wrap moves along to row 12 and 'y' lands
  // at row 13, column 1. An explicit column would end that state.
  screen.moveCursor(12);
  EXPECT_EQ(screen.cursorRow(), 12);
  EXPECT_EQ(screen.cursorColumnOrPastEnd(), 81);
  EXPECT_EQ(screen.cursorColumn(), 1);
  screen.writeText("y");
  EXPECT_EQ(screen.cell(13, 1).character, 'y') << "the deferred wrap still applies on the new row";
}

TEST_F(TextScreenCursor, VisibleArgumentShowsAndHidesTheCursor) {
  screen.moveCursor(none, 67, 1);
  EXPECT_TRUE(screen.cursorVisible());
  EXPECT_EQ(screen.cursorColumn(), 67);
  screen.clearScreen();
  screen.writeText("text");
  // This is a real change from 50 to 25 rows, so the visible flag has to survive the rebuilding of
  // the grid, as it did the clearing.
  screen.setScreenSize(80, 25);
  EXPECT_TRUE(screen.cursorVisible()) << "no other operation hides the cursor";
  screen.moveCursor(none, none, 0);
  EXPECT_FALSE(screen.cursorVisible());
}

TEST_F(TextScreenCursor, InvalidPositionsAreError5AndChangeNothing) {
  struct Case {
    const char* name;
    ValueOrCurrent row;
    ValueOrCurrent column;
    ValueOrCurrent visible;
  };
  // On this grid rows run from 1 to 50, columns from 1 to 80, and visible is 0 or 1. Column 81 is
  // refused as an argument although the cursor can come to stand there after a write.
  const std::vector<Case> cases = {
      {"row 51", 51, none, none},        {"row 0", 0, none, none},     {"row -1", -1, 1, none},
      {"row 256", 256, 1, none},         {"column 0", none, 0, none},  {"column 81", 10, 81, none},
      {"column 300", none, 300, none},   {"visible 2", none, none, 2}, {"visible -1", 1, 1, -1},
      {"valid row, visible 2", 5, 5, 2},
  };
  // A starting place unlike the valid positions in the table makes a half-done move visible:
  // "valid row, visible 2" must leave the cursor at 7, 9 and not at 5, 5. One screen serves all
  // cases because none may change it.
  screen.moveCursor(7, 9);
  for (const Case& c : cases) {
    expectInvalidCall(
        screen, [&] { screen.moveCursor(c.row, c.column, c.visible); }, FailingOperation::MoveCursor, c.name);
  }
}

TEST(TextScreenClear, BlanksEveryRowInTheCurrentColoursAndHomesTheCursor) {
  TextScreen screen(80, 50);
  fillRowsWithLabels(screen, 1, 50);
  screen.moveCursor(none, none, 1);
  // Green on blue is 1 * 16 + 2 = 0x12. Clearing uses it for all 50 rows, the bottom one included.
  screen.setColours(2, 1);
  screen.clearScreen();
  for (int row = 1; row <= 50; ++row) {
    for (int column = 1; column <= 80; ++column) {
      ASSERT_EQ(screen.cell(row, column), (Cell{' ', 0x12})) << "row " << row << ", column " << column;
    }
  }
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_TRUE(screen.cursorVisible());
}

TEST(TextScreenSize, ChangingTheSizeBlanksTheGridAndKeepsColoursAndVisibility) {
  TextScreen screen(80, 25, 10, 10);
  fillRowsWithLabels(screen, 1, 25);
  // Colours other than the default are needed to tell the two kinds of blank row apart after the
  // resize.
  screen.setColours(4, 7);
  screen.moveCursor(none, none, 1);
  screen.setScreenSize(80, 50);
  EXPECT_EQ(screen.columns(), 80);
  EXPECT_EQ(screen.rows(), 50);
  for (int row = 1; row <= 50; ++row) {
    // A resize blanks the rows of the text window in the default attribute 7 and only the bottom
    // row in the current colours, 7 * 16 + 4 = 0x74. clearScreen, by contrast, uses the current
    // colours throughout.
    const std::uint8_t expected = row < 50 ? 7 : 0x74;
    for (int column = 1; column <= 80; ++column) {
      ASSERT_EQ(screen.cell(row, column), (Cell{' ', expected})) << "row " << row << ", column " << column;
    }
  }
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.foreground(), 4);
  EXPECT_EQ(screen.background(), 7);
  EXPECT_TRUE(screen.cursorVisible());
}

TEST(TextScreenSize, TheSameSizeAgainChangesNothingAtAll) {
  RecordingDisplay display;
  TextScreen screen(80, 25, 1, 1, &display);
  // This real change from 25 to 50 rows is the one request the display should see.
  screen.setScreenSize(80, 50);
  screen.setColours(4, 7);
  fillRowsWithLabels(screen, 1, 50);
  // A resize homes the cursor, so a position away from 1, 1 shows whether one of the calls below
  // was carried out.
  screen.moveCursor(33, 44);
  const testing::ScreenState before = stateOf(screen);
  const std::uint64_t changes = screen.changeCount();
  screen.setScreenSize(80, 50);
  // -1 is replaced by the current count before the comparison, so this call and the next also mean
  // 80 by 50 and are dropped before the display is asked.
  screen.setScreenSize(-1, -1);
  screen.setScreenSize(80, -1);
  EXPECT_TRUE(stateOf(screen) == before);
  EXPECT_EQ(screen.changeCount(), changes) << "a display must not repaint for nothing";
  EXPECT_EQ(display.sizeRequests, (std::vector<std::pair<int, int>>{{80, 50}})) << "the display is asked only once";
}

TEST(TextScreenSize, MinusOneStandsForTheCurrentCount) {
  TextScreen screen(80, 25);
  // Each side is resolved on its own: -1, 50 becomes 80 by 50, and 40, -1 then becomes 40 by 50.
  screen.setScreenSize(-1, 50);
  EXPECT_EQ(screen.columns(), 80);
  EXPECT_EQ(screen.rows(), 50);
  screen.setScreenSize(40, -1);
  EXPECT_EQ(screen.columns(), 40);
  EXPECT_EQ(screen.rows(), 50);
}

TEST(TextScreenSize, WithoutADisplayEverySizeFrom1By2To255By255CanBeHad) {
  TextScreen screen(80, 25);
  screen.setScreenSize(255, 255);
  EXPECT_EQ(screen.columns(), 255);
  EXPECT_EQ(screen.rows(), 255);
  // Two rows are the least, because the bottom row is not part of the text window and one more
  // must be left to write in.
  screen.setScreenSize(1, 2);
  EXPECT_EQ(screen.columns(), 1);
  EXPECT_EQ(screen.rows(), 2);
  screen.writeText("ab");  // one column, one text-window row: every character scrolls the previous away
  EXPECT_EQ(screen.cell(1, 1).character, 'b');
  // The wrap before 'b' scrolls row 1 instead of going on to row 2, so the bottom row stays blank.
  EXPECT_EQ(screen.cell(2, 1).character, ' ');
}

TEST(TextScreenSize, ImpossibleSizesAreError5AndLeaveTheGrid) {
  struct Case {
    const char* name;
    std::int16_t width;
    std::int16_t height;
  };
  // The limits are 1 to 255 for the width and 2 to 255 for the height. -1 is the one negative
  // value with a meaning, so -2 is refused like any other number out of range.
  const std::vector<Case> cases = {
      {"width 256", 256, 50}, {"height 256", 80, 256}, {"width -2", -2, 50}, {"height -32768", 80, -32768},
      {"width 0", 0, 50},     {"height 0", 80, 0},     {"height 1", 80, 1},
  };
  for (const Case& c : cases) {
    TextScreen screen(80, 25, 3, 4);
    // Text on the grid and a moved cursor give the comparison something to lose if a refused size
    // blanked the screen first.
    screen.writeText("kept");
    expectInvalidCall(
        screen, [&] { screen.setScreenSize(c.width, c.height); }, FailingOperation::SetScreenSize, c.name);
  }
}

TEST(TextScreenSize, ASizeTheDisplayCannotProvideIsError5) {
  RecordingDisplay display;
  display.grantsSizes = false;
  TextScreen screen(80, 25, 1, 1, &display);
  screen.writeText("kept");
  expectInvalidCall(
      screen, [&] { screen.setScreenSize(80, 50); }, FailingOperation::SetScreenSize, "refused 80x50");
  // The request is recorded although it was refused: the display is asked before the model
  // changes, so a refusal leaves nothing to undo.
  EXPECT_EQ(display.sizeRequests, (std::vector<std::pair<int, int>>{{80, 50}}));

  // Emptying the record lets the last check show that 300 by 50 never reached the display.
  display.sizeRequests.clear();
  expectInvalidCall(
      screen, [&] { screen.setScreenSize(300, 50); }, FailingOperation::SetScreenSize, "300x50");
  EXPECT_TRUE(display.sizeRequests.empty()) << "a size out of range is refused before the display is asked";
}

TEST(TextScreenChanges, EveryVisibleChangeGrowsTheChangeCount) {
  TextScreen screen(80, 25);
  // The order matters, since all operations share one screen and each must really change
  // something. Resizing to 80 by 50 a second time, for instance, would leave the count as it was.
  const std::vector<std::pair<const char*, std::function<void()>>> operations = {
      {"setScreenSize", [&] { screen.setScreenSize(80, 50); }},
      {"moveCursor", [&] { screen.moveCursor(5, 5); }},
      {"writeText", [&] { screen.writeText("a"); }},
      {"clearScreen", [&] { screen.clearScreen(); }},
      {"show cursor", [&] { screen.moveCursor(none, none, 1); }},
      {"writePlainText", [&] { screen.writePlainText("b"); }},
  };
  for (const auto& [name, operation] : operations) {
    const std::uint64_t before = screen.changeCount();
    operation();
    // The count need only grow, not by exactly one, so an operation may count several changes.
    EXPECT_GT(screen.changeCount(), before) << name;
  }
}

TEST(TextScreenCells, ReadingOutsideTheGridIsRefused) {
  const TextScreen screen(80, 50);
  // Rows and columns start at 1, so 0 is outside the grid just as 51 and 81 are. Reading throws
  // std::out_of_range here, not the run-time error that the operations raise.
  EXPECT_THROW(static_cast<void>(screen.cell(0, 1)), std::out_of_range);
  EXPECT_THROW(static_cast<void>(screen.cell(51, 1)), std::out_of_range);
  EXPECT_THROW(static_cast<void>(screen.cell(1, 81)), std::out_of_range);
  EXPECT_EQ(screen.rowText(50), std::string(80, ' '));
}

}  // namespace
}  // namespace zelkamo
