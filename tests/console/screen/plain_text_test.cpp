// writePlainText: the run-time report's teletype writing over the screen.
#include <gtest/gtest.h>

#include <string>

#include "tests/console/screen/screen_test_support.hpp"

namespace zelkamo {
namespace {

using testing::fillRowsWithLabels;
using testing::rowLabel;
using testing::rowStart;

class PlainText : public ::testing::Test {
 protected:
  PlainText() {
    // Red on light grey is 7 * 16 + 4 = 0x74. Only the label cells get it; the rest of each row
    // keeps attribute 7.
    screen.setColours(4, 7);
    fillRowsWithLabels(screen, 1, 50);
  }
  TextScreen screen{80, 50};
};

TEST_F(PlainText, CharactersKeepTheColoursOfTheirCells) {
  // These colours would give 0x1F if the plain writer used them. "Nein" covers columns 3 to 6, all
  // within the label "row 20".
  screen.setColours(15, 1);
  screen.moveCursor(20, 3);
  screen.writePlainText("Nein");
  EXPECT_EQ(screen.cell(20, 3), (Cell{'N', 0x74}));
  EXPECT_EQ(screen.cell(20, 6), (Cell{'n', 0x74}));
  EXPECT_EQ(screen.cursorRow(), 20);
  EXPECT_EQ(screen.cursorColumnOrPastEnd(), 7);
}

TEST_F(PlainText, CarriageReturnAndLineFeedMoveAsATeletype) {
  screen.moveCursor(20, 30);
  // The first line end goes from column 30 to the start of row 21. The two after "Division" pass
  // over row 22 without blanking it and reach row 23.
  screen.writePlainText("\r\nDivision\r\n\r\nTaste");
  EXPECT_EQ(rowStart(screen, 21, 8), "Division");
  EXPECT_EQ(rowStart(screen, 22, rowLabel(22).size()), rowLabel(22)) << "an empty line leaves its row as it was";
  EXPECT_EQ(rowStart(screen, 23, 5), "Taste");
  EXPECT_EQ(screen.cursorRow(), 23);
  EXPECT_EQ(screen.cursorColumnOrPastEnd(), 6);
}

TEST_F(PlainText, ALineFeedOnTheLastRowScrollsAllRowsTheBottomRowIncluded) {
  screen.moveCursor(50, 1);
  screen.writePlainText("\r\nEnde");
  // Row 49 must now hold the label of row 50, which shows that the bottom row moved up as well.
  for (int row = 1; row <= 49; ++row) {
    EXPECT_EQ(rowStart(screen, row, rowLabel(row + 1).size()), rowLabel(row + 1)) << "row " << row;
  }
  EXPECT_EQ(screen.rowText(50), "Ende" + std::string(76, ' '));
  EXPECT_EQ(screen.cell(50, 80).attribute, 7) << "the new last row is light grey on black";
  EXPECT_EQ(screen.cursorRow(), 50);
}

TEST_F(PlainText, ACharacterPastTheLastColumnWrapsToTheNextRow) {
  // 'a' and 'b' fill columns 79 and 80, and only 'c' causes the wrap to row 50.
  screen.moveCursor(49, 79);
  screen.writePlainText("abc");
  EXPECT_EQ(screen.rowText(49).substr(78), "ab");
  EXPECT_EQ(screen.cell(50, 1).character, 'c');

  screen.moveCursor(50, 80);
  screen.writePlainText("de");
  EXPECT_EQ(screen.cell(49, 80).character, 'd') << "the wrap on the last row scrolls the whole screen";
  EXPECT_EQ(screen.cell(50, 1).character, 'e');

  // 'f' leaves the cursor past the end of row 30 with the wrap still pending. The carriage return
  // cancels it, so the line feed goes to row 31 and not 32.
  screen.moveCursor(30, 80);
  screen.writePlainText("f\r\ng");
  EXPECT_EQ(screen.cell(31, 1).character, 'g') << "a line end after a full row makes no empty row";
}

}  // namespace
}  // namespace zelkamo
