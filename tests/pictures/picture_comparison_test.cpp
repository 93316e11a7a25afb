// The comparison of a picture with a screen, on a small screen painted in a
// made-up font: what it takes as a match and each fault it finds.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/pictures/picture_comparison.hpp"
#include "tests/pictures/xterm_palette.hpp"

namespace zelkamo::testing {
namespace {

// Wider than two pixels, so the comparison leaves out one pixel column on each side and looks at 4
// x 3 = 12 pixels of a cell.
constexpr int cellWidth = 6;
constexpr int cellHeight = 3;
using namespace shownColour;

/// Three by two cells: two characters twice, blanks on grey and on red.
ShownScreen smallScreen() {
  // A and B each stand twice, so a changed glyph has a twin to differ from. The red-on-red cell
  // covers the case of equal colours, and the cursor at 0, 0 leaves all six cells to be compared.
  return {.columns = 3,
          .rows = 2,
          .cells = {{"A", red, lightGrey},
                    {"B", blue, lightGrey},
                    {"", red, red},
                    {"A", red, lightGrey},
                    {" ", blue, lightGrey},
                    {"B", blue, lightGrey}},
          .cursorRow = 0,
          .cursorColumn = 0};
}

Rgb colourOf(int index) { return xtermPalette().at(static_cast<std::size_t>(index)); }

/// The made-up font: the pixels of a character are the bits of its first byte,
/// within the cell's inner columns.
bool inkOf(const std::string& text, int dx, int dy) {
  // The edge columns stay background, as the comparison does not look at them.
  if (text.empty() || text == " " || dx == 0 || dx == cellWidth - 1) return false;
  const auto bits = static_cast<unsigned char>(text[0]);
  // The four inner columns take bits 0 to 3 in the first pixel row, 4 to 7 in the second and 0 to
  // 3 again in the third. "A" is 0x41, bits 0 and 6, which makes three pixels of ink: dx 1, 3 and
  // 1 from top to bottom.
  return ((bits >> static_cast<unsigned>((dy * (cellWidth - 2) + dx - 1) % 8)) & 1U) != 0;
}

/// Paints one cell, from 1: `text` in `foreground` on `background`.
void paintCell(Picture& picture, int row, int column, const std::string& text, int foreground, int background) {
  for (int dy = 0; dy < cellHeight; ++dy) {
    for (int dx = 0; dx < cellWidth; ++dx) {
      // Pixels lie row by row over the whole picture, so a cell's lines are a picture width apart.
      // In a picture 18 wide, the top left pixel of row 2, column 2 is 3 * 18 + 6 = 60.
      const auto index =
          static_cast<std::size_t>(((row - 1) * cellHeight + dy) * picture.width + (column - 1) * cellWidth + dx);
      picture.pixels[index] = colourOf(inkOf(text, dx, dy) ? foreground : background);
    }
  }
}

/// The picture of the screen as a terminal with the made-up font shows it.
Picture paint(const ShownScreen& screen) {
  Picture picture{screen.columns * cellWidth, screen.rows * cellHeight, {}};
  // The pixels must exist before painting, which assigns by index and does not append.
  picture.pixels.resize(static_cast<std::size_t>(picture.width * picture.height));
  for (int row = 1; row <= screen.rows; ++row) {
    for (int column = 1; column <= screen.columns; ++column) {
      const ScreenCell& cell = screen.cells[static_cast<std::size_t>((row - 1) * screen.columns + column - 1)];
      paintCell(picture, row, column, cell.text, cell.foreground, cell.background);
    }
  }
  return picture;
}

// The name "shot" begins each expected message below.
std::vector<std::string> compare(const Picture& picture, const ShownScreen& screen) {
  return differences({{"shot", &picture, &screen}}, xtermPalette());
}

TEST(PictureComparison, FindsNothingInAPictureOfTheScreen) {
  const ShownScreen screen = smallScreen();
  EXPECT_EQ(compare(paint(screen), screen), std::vector<std::string>{});
}

TEST(PictureComparison, LetsAGlyphReachAPixelIntoTheCellsBesideIt) {
  const ShownScreen screen = smallScreen();
  Picture picture = paint(screen);
  // Index 6 is the first pixel of the second cell and index 5 the last of the first, both in the
  // top pixel line. Either would count as a stray or as changed ink if the margin were compared.
  picture.pixels[static_cast<std::size_t>(cellWidth)] = colourOf(red);       // row 1, column 2's left edge
  picture.pixels[static_cast<std::size_t>(cellWidth - 1)] = colourOf(blue);  // row 1, column 1's right edge
  EXPECT_EQ(compare(picture, screen), std::vector<std::string>{});
}

TEST(PictureComparison, LeavesTheCursorsCellAlone) {
  ShownScreen screen = smallScreen();
  screen.cursorRow = 2;
  screen.cursorColumn = 2;
  Picture picture = paint(screen);
  // Fills the cell with colour 0, which is neither its foreground nor its background, so only the
  // cursor's exemption keeps the result empty.
  paintCell(picture, 2, 2, "", 0, 0);
  EXPECT_EQ(compare(picture, screen), std::vector<std::string>{});
}

struct Fault {
  const char* name;
  std::function<void(Picture&)> change;
  std::vector<std::string> expected;  ///< the messages the comparison gives
};

// GoogleTest finds this overload through the namespace of Fault and prints the name in place of
// the object's raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class PictureFault : public ::testing::TestWithParam<Fault> {};

// Each fault starts from a matching picture, so the expected messages come from its one change;
// the whole list is compared, and an extra message fails too.
TEST_P(PictureFault, IsFoundInTheCellWhereItIs) {
  const ShownScreen screen = smallScreen();
  Picture picture = paint(screen);
  GetParam().change(picture);
  EXPECT_EQ(compare(picture, screen), GetParam().expected);
}

// Some faults give one message and some two. An A painted for a B differs from the earlier B and
// also matches the earlier A, so both maps report it; a C painted for an A matches no known
// character and only the first map does. The blue cell on red counts 12 pixels, its inner columns
// alone.
INSTANTIATE_TEST_SUITE_P(
    Faults, PictureFault,
    ::testing::Values(
        Fault{"ShiftedColour",
              [](Picture& picture) { paintCell(picture, 1, 3, "", red, blue); },
              {"shot row 1, column 3: \"\" in 1 on 1 has 12 pixels in neither colour"}},
        Fault{"InkInABlank",
              [](Picture& picture) { paintCell(picture, 2, 2, "A", blue, lightGrey); },
              {"shot row 2, column 2: \" \" in 4 on 7 shows ink in 3 pixels"}},
        Fault{"GlyphMissing",
              [](Picture& picture) { paintCell(picture, 1, 2, "", blue, lightGrey); },
              {"shot row 1, column 2: \"B\" in 4 on 7 shows no glyph"}},
        Fault{"AnotherCharactersGlyph",
              [](Picture& picture) { paintCell(picture, 2, 3, "A", blue, lightGrey); },
              {"shot row 2, column 3: \"B\" in 4 on 7 looks unlike the same character at shot row 1, column 2",
               "shot row 2, column 3: \"B\" in 4 on 7 looks like \"A\" at shot row 1, column 1"}},
        Fault{"AnUnknownGlyph",
              [](Picture& picture) { paintCell(picture, 2, 1, "C", red, lightGrey); },
              {"shot row 2, column 1: \"A\" in 1 on 7 looks unlike the same character at shot row 1, column 1"}},
        Fault{"OneColumnTooMany",
              [](Picture& picture) {
                // 19 pixels do not divide into 3 columns, so the size message is the only one.
                picture.width += 1;
                picture.pixels.resize(static_cast<std::size_t>(picture.width * picture.height));
              },
              {"shot: 19 x 6 pixels are not 3 x 2 cells of equal size"}}),
    [](const ::testing::TestParamInfo<Fault>& param) { return std::string(param.param.name); });

TEST(PictureComparison, TellsTwoCharactersThatLookAlikeApart) {
  ShownScreen screen = smallScreen();
  Picture picture = paint(screen);
  // Changed after painting, so the picture still shows B where the screen now says C. This C is
  // the only one, and just the lookup from ink to character can notice.
  screen.cells[5].text = "C";
  EXPECT_EQ(compare(picture, screen),
            std::vector<std::string>{"shot row 2, column 3: \"C\" in 4 on 7 looks like \"B\" at shot row 1, column 2"});
}

TEST(PictureComparison, KnowsEachGlyphAcrossThePictures) {
  const ShownScreen screen = smallScreen();
  const Picture first = paint(screen);
  Picture second = first;
  // The same cell is right in the first picture, so the message can only come from glyphs
  // remembered from one picture to the next.
  paintCell(second, 1, 1, "C", red, lightGrey);
  EXPECT_EQ(differences({{"first", &first, &screen}, {"second", &second, &screen}}, xtermPalette()),
            std::vector<std::string>{
                "second row 1, column 1: \"A\" in 1 on 7 looks unlike the same character at first row 1, column 1"});
}

}  // namespace
}  // namespace zelkamo::testing
