// The frame and title bar that both screens start from.
#include "dialogue/screen_frame.hpp"

#include <gtest/gtest.h>

#include "tests/dialogue/dialogue_test_support.hpp"

namespace zelkamo::testing {
namespace {

constexpr std::uint8_t block = 219;
constexpr std::uint8_t frameColours = attributeOf(4, 7);
constexpr std::uint8_t titleColours = attributeOf(15, 4);

/// The cell that the frame puts at a place of the 80 by 50 screen.
Cell frameCell(int row, int column) {
  if (row == 1 && column >= 4 && column <= 78) {
    return {static_cast<std::uint8_t>(titleText[static_cast<std::size_t>(column - 4)]), titleColours};
  }
  const bool edge = row == 1 || row == 50 || column == 1 || column == 80;
  return {edge ? block : static_cast<std::uint8_t>(' '), frameColours};
}

TEST(TitleText, IsSeventyFiveCharactersWithTheProgramsName) {
  EXPECT_EQ(titleText.size(), 75u);
  EXPECT_EQ(titleText.substr(0, 28), " Zelkamo - Einheitenrechner ");
}

struct FrameCase {
  const char* name;
  bool setSize;
  int columnsBefore;
  int rowsBefore;
  int columnsAfter;
};

class ScreenFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ScreenFrameTest, DrawsBlocksAndTitleOnAClearedScreen) {
  const FrameCase& c = GetParam();
  TextScreen screen(c.columnsBefore, c.rowsBefore, 7, 9);
  screen.setColours(2, 3);
  screen.writeText("left over");

  drawScreenFrame(screen, c.setSize);

  ASSERT_EQ(screen.columns(), c.columnsAfter);
  ASSERT_EQ(screen.rows(), 50);
  for (int row = 1; row <= 50; ++row) {
    for (int column = 1; column <= 80; ++column) {
      ASSERT_EQ(screen.cell(row, column), frameCell(row, column)) << "row " << row << ", column " << column;
    }
  }
  EXPECT_EQ(screen.foreground(), 15);
  EXPECT_EQ(screen.background(), 4);
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorPosition(), 79);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ScreenFrameTest,
    ::testing::Values(FrameCase{"MenuPathSetsTheSizeFrom80By25", true, 80, 25, 80},
                      FrameCase{"MenuPathOnAScreenOfThatSize", true, 80, 50, 80},
                      // A wider screen shows that the conversion path leaves the size alone.
                      FrameCase{"ConversionPathKeepsTheSize", false, 100, 50, 100}),
    CaseName());

}  // namespace
}  // namespace zelkamo::testing
