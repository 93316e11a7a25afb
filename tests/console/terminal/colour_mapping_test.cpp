// The PC colour byte on curses terminals of 256, 16 and 8 colours and without
// colour, the full block shown as a filled cell, and the colour pairs handed out for it.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "console/terminal/colour_mapping.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo {

// gtest finds this by argument-dependent lookup, so it has to stand in the namespace of CellStyle
// and outside the anonymous one below, or a failed comparison would print raw bytes. Attributes
// appear only when set; colour is the reverse case, named only when it is missing.
void PrintTo(const CellStyle& style, std::ostream* out) {
  *out << (style.coloured ? "" : "uncoloured ") << style.foreground << " on " << style.background
       << (style.bold ? " bold" : "") << (style.blink ? " blink" : "") << (style.reverse ? " reverse" : "")
       << (style.underline ? " underline" : "");
}

namespace {

// What the variable says is not interpreted: "0", "no" and a single space refuse colour just as
// "1" does. Only a null pointer or an empty string leaves it allowed.
TEST(ColourAllowed, IsRefusedByANoColorVariableThatIsSetAndNotEmpty) {
  EXPECT_TRUE(colourAllowed(nullptr)) << "unset";
  EXPECT_TRUE(colourAllowed("")) << "empty";
  for (const char* value : {"1", "0", "no", " "}) EXPECT_FALSE(colourAllowed(value)) << '"' << value << '"';
}

TEST(CursesColourOf, TakesEachPcColourToTheCursesColourOfTheSameName) {
  // The index is the PC colour number, so the order of the entries is the test. The two numberings
  // swap red and blue: PC colour 1 is blue and 4 is red, while curses counts red as 1 and blue as
  // 4.
  const short expected[8] = {cursesColour::black, cursesColour::blue,    cursesColour::green,  cursesColour::cyan,
                             cursesColour::red,   cursesColour::magenta, cursesColour::yellow, cursesColour::white};
  for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(cursesColourOf(pc), expected[pc]) << "PC colour " << pc;
}

// The attribute byte holds the foreground in its low four bits, the background in the next three
// and blinking in the top bit: 0x94 is red (4) on blue (1), blinking. A terminalColours of 0
// stands for a terminal without colour.
struct StyleCase {
  const char* name;
  std::uint8_t attribute;
  int terminalColours;
  CellStyle expected;
};

class CellStyleOf : public ::testing::TestWithParam<StyleCase> {};

TEST_P(CellStyleOf, GivesTheColoursAndAttributesOfTheTerminal) {
  const StyleCase& style = GetParam();
  EXPECT_EQ(cellStyleOf(style.attribute, style.terminalColours), style.expected) << style.name;
}

// Adding two shorts gives an int, hence the cast back.
constexpr short bright(short colour) { return static_cast<short>(colour + cursesColour::bright); }

constexpr short white = cursesColour::white;
constexpr short black = cursesColour::black;
// After the two colours come bold, blink, reverse and underline. Underline is left out here and
// takes its default; the warning rows in the table below spell out all seven values.
constexpr CellStyle plain{false, white, black, false, false, false};
constexpr CellStyle reverse{false, white, black, false, false, true};
// The style is taken by value, so plain and reverse themselves stay as they are.
constexpr CellStyle withBold(CellStyle style) {
  style.bold = true;
  return style;
}

// Foregrounds 8 to 15 become a bright colour number where the terminal has 16 or more, and bold on
// the base colour where it has 8: 0x1F has foreground 15, which is bright white on 256 colours but
// white with bold on 8. Without colour the rows expect reverse for backgrounds 1, 3 and 4, and
// bold for background 2 whatever the foreground. Foreground 14 gives bold with underline and no
// reverse, even on background 4, where 0x4F is reversed.
INSTANTIATE_TEST_SUITE_P(
    Attributes, CellStyleOf,
    ::testing::Values(
        StyleCase{"LightGreyOnBlack", 0x07, 256, {true, cursesColour::white, cursesColour::black, false, false, false}},
        StyleCase{"RedOnLightGrey", 0x74, 256, {true, cursesColour::red, cursesColour::white, false, false, false}},
        StyleCase{"BrightWhiteOn256Colours",
                  0x1F,
                  256,
                  {true, bright(cursesColour::white), cursesColour::blue, false, false, false}},
        StyleCase{"LightBlueOn16Colours",
                  0x09,
                  16,
                  {true, bright(cursesColour::blue), cursesColour::black, false, false, false}},
        StyleCase{
            "BrightWhiteOn8Colours", 0x1F, 8, {true, cursesColour::white, cursesColour::blue, true, false, false}},
        StyleCase{"YellowOn8Colours", 0x2E, 8, {true, cursesColour::yellow, cursesColour::green, true, false, false}},
        StyleCase{"DarkGreyOn8Colours", 0x08, 8, {true, cursesColour::black, cursesColour::black, true, false, false}},
        StyleCase{"BrownOn8Colours", 0x36, 8, {true, cursesColour::yellow, cursesColour::cyan, false, false, false}},
        StyleCase{"BlinkingRedOnBlue", 0x94, 256, {true, cursesColour::red, cursesColour::blue, false, true, false}},
        StyleCase{"BrightWhiteOnLightGreyOn8Colours",
                  0x7F,
                  8,
                  {true, cursesColour::white, cursesColour::white, true, false, false}},
        // Without colour, the parts of the screens by attributes.
        StyleCase{"MonochromeGroundOfTheMenu", 0x70, 0, plain}, StyleCase{"MonochromeEntryOnTheGround", 0x71, 0, plain},
        StyleCase{"MonochromeBlackGround", 0x07, 0, plain},
        StyleCase{"MonochromeBrightOnTheGround", 0x0F, 0, withBold(plain)},
        StyleCase{"MonochromeTitleBar", 0x4F, 0, withBold(reverse)},
        StyleCase{"MonochromePromptRowAndField", 0x1F, 0, withBold(reverse)},
        StyleCase{"MonochromeDarkOnABar", 0x30, 0, reverse},
        StyleCase{"MonochromeResultLine", 0x2F, 0, withBold(plain)},
        StyleCase{"MonochromeDarkResult", 0x20, 0, withBold(plain)},
        StyleCase{"MonochromeWarningOnRed", 0x4E, 0, {false, white, black, true, false, false, true}},
        StyleCase{"MonochromeWarningOnTheGround", 0x7E, 0, {false, white, black, true, false, false, true}},
        StyleCase{"MonochromeBlinking", 0x87, 0, {false, white, black, false, true, false}}),
    testing::caseName);

// An expected nullopt means that the cell cannot be shown as a fill in this style.
struct BlockCase {
  const char* name;
  std::uint8_t attribute;
  int terminalColours;
  std::optional<CellStyle> expected;
};

class SolidBlockFill : public ::testing::TestWithParam<BlockCase> {};

TEST_P(SolidBlockFill, FillsTheCellWithTheBlocksColourWhereThatCanBeABackground) {
  const BlockCase& block = GetParam();
  EXPECT_EQ(solidBlockFill(block.attribute, block.terminalColours), block.expected) << block.name;
}

// A fill needs the block's foreground as background. Bright white (15) can be one on 16 colours,
// but on 8 it exists only as white with bold, which does not brighten a background, so 0x4F gives
// nullopt there. Blinking rules out a fill with or without colour. Without colour every other
// block is plain reverse, with no bold even for 0x4F. The names become part of the test names,
// where gtest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Attributes, SolidBlockFill,
    ::testing::Values(
        BlockCase{"RedOnLightGrey", 0x74, 256,
                  CellStyle{true, cursesColour::red, cursesColour::red, false, false, false}},
        BlockCase{"RedOnLightGreyOn8Colours", 0x74, 8,
                  CellStyle{true, cursesColour::red, cursesColour::red, false, false, false}},
        BlockCase{"BrightWhiteOnRedOn16Colours", 0x4F, 16,
                  CellStyle{true, bright(cursesColour::white), bright(cursesColour::white), false, false, false}},
        BlockCase{"BrightWhiteOnRedOn8Colours", 0x4F, 8, std::nullopt},
        BlockCase{"BlinkingRedOnBlue", 0x94, 256, std::nullopt}, BlockCase{"Monochrome", 0x74, 0, reverse},
        BlockCase{"MonochromeBright", 0x4F, 0, reverse}, BlockCase{"MonochromeBlinking", 0x94, 0, std::nullopt}),
    [](const ::testing::TestParamInfo<BlockCase>& param) { return std::string(param.param.name); });

// The 8 * 16 = 128 combinations fit easily into 256 pairs, so none has to share. The second lookup
// must return the same number without isNew, which is set only the first time a pair is handed
// out.
TEST(ColourPairs, GivesEachCombinationItsOwnPairOnce) {
  ColourPairs pairs(256, cursesColour::white, cursesColour::black);
  std::set<short> numbers;
  for (short background = 0; background < 8; ++background) {
    for (short foreground = 0; foreground < 16; ++foreground) {
      const auto first = pairs.pairFor(foreground, background);
      const auto again = pairs.pairFor(foreground, background);
      EXPECT_EQ(again.number, first.number) << foreground << " on " << background;
      EXPECT_FALSE(again.isNew) << foreground << " on " << background;
      // This combination matches the defaults given to the constructor. It is skipped before the
      // checks below, which require a new number of at least 1.
      if (foreground == cursesColour::white && background == cursesColour::black) {
        EXPECT_EQ(first.number, 0) << "the default colours are pair 0";
        EXPECT_FALSE(first.isNew) << "pair 0 cannot be defined";
        continue;
      }
      EXPECT_TRUE(first.isNew) << foreground << " on " << background;
      EXPECT_TRUE(numbers.insert(first.number).second) << "number handed out twice: " << first.number;
      EXPECT_GE(first.number, 1);
    }
  }
}

// It only just fits: white on black uses pair 0 and the other 63 combinations take 1 to 63. Giving
// the default colours a pair of their own would leave one combination without a number.
TEST(ColourPairs, HoldsEveryEightColourCombinationInSixtyFourPairs) {
  ColourPairs pairs(64, cursesColour::white, cursesColour::black);
  std::set<short> numbers;
  for (short background = 0; background < 8; ++background) {
    for (short foreground = 0; foreground < 8; ++foreground) {
      EXPECT_TRUE(numbers.insert(pairs.pairFor(foreground, background).number).second)
          << foreground << " on " << background;
    }
  }
  EXPECT_EQ(numbers.size(), 64U);
}

// The loops use up all 64 pairs and note the eight on blue. Light blue on blue is then a 65th
// combination and has to share one of those eight: the foreground may be wrong, the background may
// not.
TEST(ColourPairs, KeepsTheBackgroundWhenEveryPairIsTaken) {
  ColourPairs pairs(64, cursesColour::white, cursesColour::black);
  std::set<short> onBlue;
  for (short background = 0; background < 8; ++background) {
    for (short foreground = 0; foreground < 8; ++foreground) {
      const short number = pairs.pairFor(foreground, background).number;
      if (background == cursesColour::blue) onBlue.insert(number);
    }
  }
  const auto lightBlueOnBlue = pairs.pairFor(cursesColour::blue + cursesColour::bright, cursesColour::blue);
  EXPECT_FALSE(lightBlueOnBlue.isNew);
  EXPECT_EQ(onBlue.count(lightBlueOnBlue.number), 1U) << "pair " << lightBlueOnBlue.number << " has another background";
}

// With a count of 1 only pair 0 exists, so even the first combination has nothing to take.
TEST(ColourPairs, FallsBackToTheDefaultPairWithoutAnyPairs) {
  ColourPairs pairs(1, cursesColour::white, cursesColour::black);
  const auto pair = pairs.pairFor(cursesColour::red, cursesColour::blue);
  EXPECT_EQ(pair.number, 0);
  EXPECT_FALSE(pair.isNew);
}

// A pair reserved between combinations is never handed out to one, and none
// is reserved once every number is taken.
TEST(ColourPairs, ReservesAPairThatNoCombinationGets) {
  // Four pairs leave 1 to 3 to hand out: one for red on blue, one reserved, one for green on blue.
  ColourPairs pairs(4, cursesColour::white, cursesColour::black);
  const short first = pairs.pairFor(cursesColour::red, cursesColour::blue).number;
  const short reserved = pairs.reservePair();
  // 0 is the answer when nothing is left to reserve, so a real reservation has to differ from it.
  EXPECT_NE(reserved, 0);
  EXPECT_NE(reserved, first);
  const short next = pairs.pairFor(cursesColour::green, cursesColour::blue).number;
  EXPECT_NE(next, reserved);
  EXPECT_NE(next, first);
  EXPECT_EQ(pairs.reservePair(), 0) << "pairs 1 to 3 are taken";
  // Cyan on blue comes when the table is full, so it goes through the sharing path, which must
  // also pass over the reserved number.
  EXPECT_NE(pairs.pairFor(cursesColour::cyan, cursesColour::blue).number, reserved)
      << "a combination without a pair of its own shares another, never the reserved one";
}

}  // namespace
}  // namespace zelkamo
