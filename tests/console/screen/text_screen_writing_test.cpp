// writeText: the row-fit rule, deferred wrapping, line ends, scrolling of the text
// window with the bottom row fixed, and the control characters.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/charset/cp850_literal.hpp"
#include "tests/console/screen/screen_test_support.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo {
namespace {

using testing::blankRow;
using testing::fillRowsWithLabels;
using testing::RecordingDisplay;
using testing::rowLabel;
using testing::rowStart;
using testing::stateOf;

// Stands for a colour that setColours leaves as it is. The tab test passes none and 1 on a fresh
// screen and finds attribute 0x17, so foreground 7 has stayed.
constexpr auto none = std::nullopt;
constexpr char block = U'█'_cp850;

/// An 80 by 50 screen whose rows 1 to 50 carry their labels.
class LabelledScreen : public ::testing::Test {
 protected:
  // The body can use screen although it is declared last, because members are constructed before
  // the constructor body runs. The labels let a test tell where each row has gone.
  LabelledScreen() { fillRowsWithLabels(screen, 1, 50); }

  void moveTo(int row, int column) {
    screen.moveCursor(static_cast<std::int16_t>(row), static_cast<std::int16_t>(column));
  }
  // The position runs from 1 to 80 on a cell and is 81 while the cursor waits past the last
  // column. cursorColumn gives 1 in that state, so a check through it could not tell a pending
  // wrap from a cursor in column 1.
  void expectCursorAt(int row, int position) const {
    EXPECT_EQ(screen.cursorRow(), row);
    EXPECT_EQ(screen.cursorColumnOrPastEnd(), position);
  }
  /// Rows `first` to `last` still carry their own labels.
  void expectRowsInPlace(int first, int last) const {
    // Only as many characters as the label has are compared, so text written further right in the
    // row does not fail this check.
    for (int row = first; row <= last; ++row) {
      EXPECT_EQ(rowStart(screen, row, rowLabel(row).size()), rowLabel(row)) << "row " << row;
    }
  }
  /// Rows `first` to `last` carry the labels of the rows one below them.
  void expectRowsScrolledUp(int first, int last) const {
    // Row r must carry label r + 1, so the tests pass 1 to 48: label 49 is then the last one
    // looked for, on row 48. Row 49 is the new row and is checked apart.
    for (int row = first; row <= last; ++row) {
      EXPECT_EQ(rowStart(screen, row, rowLabel(row + 1).size()), rowLabel(row + 1)) << "row " << row;
    }
  }

  TextScreen screen{80, 50};
};

TEST_F(LabelledScreen, EightyBlocksFillTheBottomRowAndNothingElse) {
  moveTo(50, 1);
  screen.writeText(std::string(80, block));
  EXPECT_EQ(screen.rowText(50), std::string(80, block));
  expectRowsInPlace(1, 49);
  expectCursorAt(50, 81);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

// The 80 blocks leave the cursor at position 81 of row 50, and only the "x" makes the line end
// that is still owed. That line end scrolls rows 1 to 49 and puts the cursor on row 49, so "x"
// lands there and not on row 50.
TEST_F(LabelledScreen, WritingPastTheBottomRightCellScrollsOnlyTheTextWindow) {
  moveTo(50, 1);
  screen.writeText(std::string(80, block));
  screen.writeText("x");
  expectRowsScrolledUp(1, 48);
  EXPECT_EQ(rowStart(screen, 49, 2), "x ");
  EXPECT_EQ(screen.rowText(50), std::string(80, block)) << "the bottom row never moves";
  expectCursorAt(49, 2);
}

// Columns 75 to 80 leave six cells for ten characters, so the line is ended before the first
// character is written. The text is not split, and the rest of row 20 stays blank.
TEST_F(LabelledScreen, ATextThatDoesNotFitTheRestOfTheRowStartsOnTheNextRow) {
  moveTo(20, 75);
  screen.writeText("0123456789");
  EXPECT_EQ(screen.rowText(20), rowLabel(20) + std::string(80 - rowLabel(20).size(), ' '));
  EXPECT_EQ(rowStart(screen, 21, 11), "0123456789 ");
  expectCursorAt(21, 11);
}

// The limit of the row-fit rule: ten characters from column 71 end in column 80, so no line end is
// made before or after them.
TEST_F(LabelledScreen, ATextThatFitsExactlyStaysOnItsRowWithTheCursorPastTheLastColumn) {
  moveTo(20, 71);
  screen.writeText("0123456789");
  EXPECT_EQ(screen.rowText(20).substr(70), "0123456789");
  expectRowsInPlace(21, 50);
  expectCursorAt(20, 81);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST_F(LabelledScreen, OneCharacterInTheLastColumnMovesNothing) {
  for (const int row : {1, 30, 49, 50}) {
    // Moving the cursor drops the wrap still pending from the pass before. Were the wrap of row 49
    // made here instead, the text window would scroll and the last check would fail.
    moveTo(row, 80);
    screen.writeText("!");
    EXPECT_EQ(screen.cell(row, 80).character, '!') << "row " << row;
    EXPECT_EQ(screen.cursorRow(), row) << "row " << row;
    EXPECT_EQ(screen.cursorColumnOrPastEnd(), 81) << "row " << row;
  }
  expectRowsInPlace(1, 50);
}

TEST_F(LabelledScreen, TheWrapIsMadeOnlyWhenMoreIsWritten) {
  moveTo(10, 80);
  screen.writeText("a");
  screen.writeText("b");
  EXPECT_EQ(screen.cell(11, 1).character, 'b');
  expectCursorAt(11, 2);
  // The check starts at row 12 because the "b" has overwritten the start of the label on row 11.
  expectRowsInPlace(12, 50);
}

// A text of 100 characters fits no row. From column 5 it first ends the line, then fills row 4
// with 80 characters and puts the other 20 on row 5, which leaves the cursor in column 21. The
// second half starts in column 1, where a line end would gain no room.
TEST_F(LabelledScreen, ATextLongerThanARowWrapsWithinItself) {
  const std::string text = std::string(80, 'a') + std::string(20, 'b');
  moveTo(3, 5);
  screen.writeText(text);
  expectRowsInPlace(3, 3);
  EXPECT_EQ(screen.rowText(4), std::string(80, 'a'));
  EXPECT_EQ(rowStart(screen, 5, 21), std::string(20, 'b') + ' ');
  expectCursorAt(5, 21);

  moveTo(7, 1);
  screen.writeText(text);
  EXPECT_EQ(screen.rowText(7), std::string(80, 'a')) << "from column 1 no line end is made first";
  EXPECT_EQ(rowStart(screen, 8, 20), std::string(20, 'b'));
}

// From column 70 there are eleven cells left for twelve characters. Row 49 is the last row of the
// text window, so the line end scrolls rows 1 to 49 and the text starts in column 1 of the same
// row.
TEST_F(LabelledScreen, ALineEndOnTheLastTextWindowRowScrollsAndStaysThere) {
  moveTo(49, 70);
  screen.writeText("0123456789ab");
  expectRowsScrolledUp(1, 48);
  EXPECT_EQ(rowStart(screen, 49, 13), "0123456789ab ");
  expectRowsInPlace(50, 50);
  expectCursorAt(49, 13);
}

TEST_F(LabelledScreen, ALineEndOnTheBottomRowGoesToTheLastTextWindowRowAndScrolls) {
  moveTo(50, 75);
  screen.writeText("0123456789");
  expectRowsScrolledUp(1, 48);
  EXPECT_EQ(rowStart(screen, 49, 11), "0123456789 ");
  expectRowsInPlace(50, 50);
  EXPECT_EQ(screen.rowText(50).substr(74), "      ") << "nothing was written on the bottom row";
}

TEST_F(LabelledScreen, ScrollingBlanksTheNewRowInTheCurrentColours) {
  screen.setColours(15, 1);
  moveTo(49, 1);
  screen.writeText(std::string(80, 'a'));
  screen.writeText("b");
  // The attribute holds the background in the high four bits and the foreground in the low four:
  // 15 on 1 is 1 * 16 + 15 = 0x1F. Row 48 now holds the full row that was written on row 49.
  EXPECT_EQ(screen.cell(48, 80), (Cell{'a', 0x1F}));
  EXPECT_EQ(screen.cell(49, 1), (Cell{'b', 0x1F}));
  EXPECT_EQ(screen.cell(49, 2), (Cell{' ', 0x1F}));
  EXPECT_EQ(screen.cell(49, 80), (Cell{' ', 0x1F}));
  EXPECT_EQ(screen.cell(50, 79).attribute, 7) << "the bottom row keeps its colours";
}

TEST_F(LabelledScreen, ALineEndAfterAFullRowEndsTheLineTwice) {
  // The row-fit rule sees no cell left past the last column, so it ends the line
  // before the line feed ends it again.
  moveTo(10, 1);
  screen.writeText(std::string(80, 'a'));
  screen.writeText("\n");
  // The cursor goes from position 81 of row 10 to row 11 by the row-fit rule, and to row 12 by the
  // line feed.
  expectCursorAt(12, 1);
}

TEST_F(LabelledScreen, AnEmptyTextDoesNothing) {
  moveTo(10, 80);
  // This leaves the cursor at position 81, with a line end owed that would take it to row 11.
  screen.writeText("x");
  const testing::ScreenState before = stateOf(screen);
  screen.writeText("");
  EXPECT_TRUE(stateOf(screen) == before) << "not even the pending wrap is made";
}

TEST(TextScreenGlyphs, BytesThatAreNotActedOnAreWrittenAsGlyphs) {
  TextScreen screen(80, 50);
  // Three cells are left from column 78, exactly enough for the three bytes of the arrow text, so
  // a byte miscounted by the row-fit rule would move it to row 6.
  screen.moveCursor(5, 78);
  const std::string arrow("─► "_cp850);
  screen.writeText(arrow);
  EXPECT_EQ(screen.rowText(5).substr(77), arrow) << "a text holding character 16 fits like any other";
  EXPECT_EQ(screen.cursorRow(), 5);

  // The list of characters is needed because a string built from a plain literal would end at the
  // zero byte. The eight glyphs take eight cells, which puts the cursor in column 9.
  const std::string glyphs{'\x00', '\x08', '\x10', '\x1B', '\x7F', '\xFF', '\x01', '\x0E'};
  screen.moveCursor(6, 1);
  screen.writeText(glyphs);
  EXPECT_EQ(screen.rowText(6).substr(0, glyphs.size()), glyphs);
  EXPECT_EQ(screen.cursorColumn(), 9);
}

// One control character with the cursor before and after it. The expected column is compared with
// cursorColumnOrPastEnd, so an 80 means the last cell itself and not a pending wrap.
struct MotionCase {
  const char* name;
  char control;
  int row;
  int column;
  int expectedRow;
  int expectedColumn;
};

class ControlMotion : public ::testing::TestWithParam<MotionCase> {};

TEST_P(ControlMotion, MovesTheCursorWithoutWriting) {
  const MotionCase& c = GetParam();
  TextScreen screen(80, 50);
  fillRowsWithLabels(screen, 1, 50);
  screen.moveCursor(static_cast<std::int16_t>(c.row), static_cast<std::int16_t>(c.column));
  // Only the cells are kept for the comparison, since the cursor is meant to change. The labelled
  // rows make a scroll show up as changed cells.
  const std::vector<Cell> before = stateOf(screen).cells;
  screen.writeText(std::string(1, c.control));
  EXPECT_EQ(screen.cursorRow(), c.expectedRow);
  EXPECT_EQ(screen.cursorColumnOrPastEnd(), c.expectedColumn);
  EXPECT_TRUE(stateOf(screen).cells == before) << "no cell changes";
}

// Right and left run on into the neighbouring row: from (10, 80) to (11, 1) and from (10, 1) to
// (9, 80). Where that would leave the text window, as at (49, 80) or (1, 1), the cursor stays put
// and nothing scrolls. On row 50, right moves up to column 80 and up leads back to row 49.
INSTANTIATE_TEST_SUITE_P(
    TextScreenControls, ControlMotion,
    ::testing::Values(MotionCase{"home", '\x0B', 30, 40, 1, 1}, MotionCase{"right", '\x1C', 10, 5, 10, 6},
                      MotionCase{"rightFromLastColumn", '\x1C', 10, 80, 11, 1},
                      MotionCase{"rightFromLastColumnOfWindow", '\x1C', 49, 80, 49, 80},
                      MotionCase{"rightOnBottomRow", '\x1C', 50, 5, 50, 6},
                      MotionCase{"rightFromBottomRight", '\x1C', 50, 80, 50, 80},
                      MotionCase{"left", '\x1D', 10, 5, 10, 4}, MotionCase{"leftFromFirstColumn", '\x1D', 10, 1, 9, 80},
                      MotionCase{"leftFromTopLeft", '\x1D', 1, 1, 1, 1}, MotionCase{"up", '\x1E', 10, 5, 9, 5},
                      MotionCase{"upFromTopRow", '\x1E', 1, 5, 1, 5},
                      MotionCase{"upFromBottomRow", '\x1E', 50, 5, 49, 5}, MotionCase{"down", '\x1F', 10, 5, 11, 5},
                      MotionCase{"downFromLastWindowRow", '\x1F', 49, 5, 49, 5},
                      MotionCase{"bell", '\x07', 10, 5, 10, 5}),
    testing::caseName);

TEST(TextScreenControls, BellSoundsOnTheDisplay) {
  RecordingDisplay display;
  TextScreen screen(80, 50, 1, 1, &display);
  // The literal is split because a hexadecimal escape takes in every hexadecimal digit that
  // follows, and "b" is one.
  screen.writeText(
      "a\x07"
      "b");
  EXPECT_EQ(display.bells, 1);
  EXPECT_EQ(screen.rowText(1).substr(0, 3), "ab ");

  TextScreen withoutDisplay(80, 50);
  withoutDisplay.writeText("\x07");
  EXPECT_EQ(withoutDisplay.cursorColumn(), 1);
}

// The stops are columns 1, 9, 17 and so on. From column 60 the next is 65, which makes five
// blanks; from 9, itself a stop, it is 17. From 73 on there is no further stop in the row, so the
// blanks run to column 80 and the cursor waits at 81.
TEST(TextScreenControls, TabWritesBlanksToTheNextStopAndAtLeastOne) {
  struct Case {
    int from;
    int to;
  };
  for (const Case c : {Case{1, 9}, Case{8, 9}, Case{9, 17}, Case{60, 65}, Case{73, 81}, Case{80, 81}}) {
    TextScreen screen(80, 50);
    screen.moveCursor(3, 1);
    screen.writeText(std::string(80, 'x'));  // fills row 3, cursor past its last column
    // The new background tells the blanks of the tab, 0x17, from cells that were there before. The
    // move that follows also drops the wrap pending after the 80 characters, so the tab acts on
    // row 3.
    screen.setColours(none, 1);
    screen.moveCursor(3, static_cast<std::int16_t>(c.from));
    screen.writeText("\t");
    EXPECT_EQ(screen.cursorColumnOrPastEnd(), c.to) << "tab from column " << c.from;
    for (int column = c.from; column < c.to; ++column) {
      EXPECT_EQ(screen.cell(3, column), (Cell{' ', 0x17})) << "tab from " << c.from << ", column " << column;
    }
    // A target of 81 is no cell, so there is no neighbour to look at.
    if (c.to <= 80) {
      EXPECT_EQ(screen.cell(3, c.to).character, 'x') << "tab from column " << c.from;
    }
  }
}

TEST(TextScreenControls, LineFeedAndCarriageReturnBothEndTheLine) {
  for (const char lineEnd : {'\n', '\r'}) {
    TextScreen screen(80, 50);
    screen.moveCursor(5, 10);
    screen.writeText(std::string("ab") + lineEnd + "cd");
    // The character is printed as a number because a raw line end would break up the failure
    // message.
    EXPECT_EQ(screen.rowText(5).substr(9, 3), "ab ") << int{lineEnd};
    EXPECT_EQ(screen.rowText(6).substr(0, 3), "cd ") << int{lineEnd};
  }
}

// Unlike scrolling, the form feed also blanks row 50. The cursor goes to row 1, column 1 before
// the "z" is written, and 2 on 4 gives 4 * 16 + 2 = 0x42.
TEST(TextScreenControls, FormFeedClearsTheScreenInTheCurrentColours) {
  TextScreen screen(80, 50);
  fillRowsWithLabels(screen, 1, 50);
  screen.setColours(2, 4);
  screen.moveCursor(50, 70);
  screen.writeText(
      "\x0C"
      "z");
  EXPECT_EQ(screen.cell(1, 1), (Cell{'z', 0x42}));
  EXPECT_EQ(screen.cell(50, 1), (Cell{' ', 0x42}));
  EXPECT_EQ(screen.rowText(1).substr(1), std::string(79, ' '));
  EXPECT_EQ(screen.cursorColumn(), 2);
}

}  // namespace
}  // namespace zelkamo
