// The frame and title bar that both screens start from.
#include "dialogue/screen_frame.hpp"

#include <gtest/gtest.h>

#include "tests/dialogue/dialogue_test_support.hpp"

namespace zelkamo::testing {
namespace {

TEST(DialogueTitleText, IsSeventyFiveCharactersWithTheProgramsName) {
  // The length matters for the layout: the title ends in column 78 of row 1, and the frame's block
  // in column 79 must stay free of it.
  EXPECT_EQ(titleText.size(), 75u);
  EXPECT_EQ(titleText.substr(0, 28), " Zelkamo - Einheitenrechner ");
}

// The setSize flag passed to drawScreenFrame and the number of rows the screen has before the
// call.
struct FrameCase : NamedCase {
  bool setSize;
  int rowsBefore;
};

class DialogueScreenFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(DialogueScreenFrame, DrawsBlocksAndTitleOnAClearedScreen) {
  const FrameCase& c = GetParam();
  TextScreen screen(80, c.rowsBefore, 7, 9);
  // Foreign colours and text come first, so the exact comparison fails if the frame is drawn
  // without clearing.
  screen.setColours(2, 3);
  screen.writeText("left over");

  drawScreenFrame(screen, c.setSize);

  EXPECT_TRUE(showsExactly(screen, ExpectedScreen::frame(titleText)));
  EXPECT_EQ(screen.cell(1, 1), (Cell{219, attributeOf(colourRole::frame)}));
  EXPECT_EQ(screen.cell(50, 80), (Cell{219, attributeOf(colourRole::frame)}));
  EXPECT_EQ(screen.cell(1, 79).character, 219);
  EXPECT_EQ(screen.foreground(), colourRole::title.foreground);
  EXPECT_EQ(screen.background(), colourRole::title.background);
  EXPECT_EQ(screen.cursorRow(), 1);
  // The title is written last and leaves its colours and the cursor behind: 4 + 75 = 79, the
  // column after its final character.
  EXPECT_EQ(screen.cursorColumnOrPastEnd(), 79);
}

// Without setSize the screen must already have 50 rows, since the frame reaches down to row 50; so
// 25 rows appear only with true.
INSTANTIATE_TEST_SUITE_P(Paths, DialogueScreenFrame,
                         ::testing::Values(FrameCase{"MenuPathSetsTheSizeFrom80By25", true, 25},
                                           FrameCase{"MenuPathOnAScreenOfThatSize", true, 50},
                                           FrameCase{"ConversionPath", false, 50}),
                         caseName);

TEST(DialogueScreenFrameSize, ConversionPathLeavesItAlone) {
  // A width of 100 differs from the 80 columns of the menu path, so any setting of the size would
  // show.
  TextScreen screen(100, 50);
  drawScreenFrame(screen, false);
  EXPECT_EQ(screen.columns(), 100);
}

}  // namespace
}  // namespace zelkamo::testing
