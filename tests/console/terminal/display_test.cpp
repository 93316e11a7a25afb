// The screen model on a real terminal: glyphs, colours, the bottom-right cell,
// the cursor and window size changes, read back from the terminal emulator.

#include <gtest/gtest.h>

#include <string>

#include "tests/console/terminal/demo_terminal.hpp"

namespace zelkamo::testing {
namespace {

using namespace std::chrono_literals;

/// The terminal palette index of each PC colour 0 to 7 (blue-green-red bits against red-green-blue).
constexpr int ansiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
using shownColour::lightGrey;

/// Whether the bottom demo's row 50 of full blocks (light grey on black) is shown, up to the bottom-right cell.
bool showsBottomRow(const PtyTerminal& terminal) {
  for (int column = 1; column <= 80; ++column) {
    if (!filledWith(terminal.cell(50, column), lightGrey)) return false;
  }
  return true;
}

/// The cell in which the glyphs demo shows `byte`.
ScreenCell glyphCell(const PtyTerminal& terminal, int byte) {
  return terminal.cell(1 + byte / 16, 1 + 3 * (byte % 16));
}

/// Starts a demo and waits until it shows `text`; the test fails when it never does.
void expectShown(PtyTerminal& terminal, const std::string& text) {
  ASSERT_TRUE(terminal.waitForText(text)) << "never shown: " << text << "\n" << terminal.screenText();
}

struct Glyph {
  int byte;
  const char* utf8;
};

TEST(Display, ShowsEachCodePageByteAsItsGlyph) {
  PtyTerminal terminal = startDemo({"glyphs"});
  expectShown(terminal, "■");  // byte 254, the last one drawn
  const Glyph glyphs[] = {
      {0, " "},   {1, "☺"},   {16, "►"},  {127, "⌂"}, {129, "ü"}, {132, "ä"}, {154, "Ü"},
      {179, "│"}, {186, "║"}, {187, "╗"}, {188, "╝"}, {196, "─"}, {200, "╚"}, {201, "╔"},
      {205, "═"}, {225, "ß"}, {248, "°"}, {250, "·"}, {252, "³"}, {253, "²"}, {'A', "A"},
  };
  for (const auto& glyph : glyphs) EXPECT_EQ(glyphCell(terminal, glyph.byte).text, glyph.utf8) << "byte " << glyph.byte;
  // The full block, light grey on black, fills its cell as a blank on light grey.
  EXPECT_TRUE(filledWith(glyphCell(terminal, 219), lightGrey)) << glyphCell(terminal, 219);
}

TEST(Display, FallsBackWithoutMojibakeInALocaleWithoutTheGlyphs) {
  PtyTerminal::Options options;
  options.environment = {"LC_ALL=C", "LANG=C"};
  PtyTerminal terminal = startDemo({"glyphs"}, options);
  ASSERT_TRUE(terminal.waitUntil([](const PtyTerminal& shown) { return shown.cell(16, 43).text != ""; }))
      << "byte 254, the last one drawn, never shown\n"
      << terminal.screenText();
  // Lines come through the terminal's line-drawing set, letters without their marks.
  const Glyph glyphs[] = {{196, "─"}, {205, "─"}, {186, "│"}, {201, "┌"},
                          {188, "┘"}, {132, "a"}, {154, "U"}, {253, "2"}};
  for (const auto& glyph : glyphs) EXPECT_EQ(glyphCell(terminal, glyph.byte).text, glyph.utf8) << "byte " << glyph.byte;
  // Nothing else than ASCII and the line-drawing set's own signs reaches the screen.
  const std::string lineDrawingSigns = "◆▒°±┘┐┌└┼─├┤┴┬│≤≥π≠£·⎺⎻⎼⎽";
  for (int byte = 0; byte < 256; ++byte) {
    const std::string text = glyphCell(terminal, byte).text;
    const bool ascii = text.size() == 1 && static_cast<unsigned char>(text[0]) < 0x80;
    EXPECT_TRUE(text.empty() || ascii || lineDrawingSigns.find(text) != std::string::npos)
        << "byte " << byte << " shows " << text;
  }
}

/// The colours demo: "X" in foreground fg at row 1 + bg, column 1 + 2 * fg.
ScreenCell colourCell(const PtyTerminal& terminal, int foreground, int background) {
  return terminal.cell(1 + background, 1 + 2 * foreground);
}

/// Checks a cell of the colours demo.
void expectColours(const ScreenCell& cell, int background, int expectedForeground, bool expectedBold) {
  EXPECT_EQ(cell.text, "X") << cell;
  EXPECT_EQ(cell.foreground, expectedForeground) << cell;
  EXPECT_EQ(cell.background, ansiOfPc[background]) << cell;
  EXPECT_EQ(cell.bold, expectedBold) << cell;
}

TEST(Display, ShowsAllSixteenForegroundsOnAManyColourTerminal) {
  PtyTerminal terminal = startDemo({"colours"});
  expectShown(terminal, "X X X X X X X X X X X X X X X X");
  terminal.settle();
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      SCOPED_TRACE("PC " + std::to_string(foreground) + " on " + std::to_string(background));
      expectColours(colourCell(terminal, foreground, background), background,
                    ansiOfPc[foreground % 8] + (foreground >= 8 ? 8 : 0), false);
    }
  }
}

TEST(Display, ShowsBrightForegroundsAsBoldOnAnEightColourTerminal) {
  PtyTerminal::Options options;
  options.term = "xterm";
  PtyTerminal terminal = startDemo({"colours"}, options);
  expectShown(terminal, "X X X X X X X X X X X X X X X X");
  terminal.settle();
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      SCOPED_TRACE("PC " + std::to_string(foreground) + " on " + std::to_string(background));
      expectColours(colourCell(terminal, foreground, background), background, ansiOfPc[foreground % 8],
                    foreground >= 8);
    }
  }
}

TEST(Display, ShowsTheBlinkBit) {
  PtyTerminal terminal = startDemo({"colours"});
  expectShown(terminal, "B");
  const ScreenCell blinking = terminal.cell(10, 1);
  EXPECT_TRUE(blinking.blink) << blinking;
  EXPECT_EQ(blinking.foreground, ansiOfPc[4]);
  EXPECT_EQ(blinking.background, ansiOfPc[1]);
  EXPECT_FALSE(colourCell(terminal, 4, 1).blink);
}

TEST(Display, FillsTheBottomRightCellWithoutScrolling) {
  PtyTerminal terminal = startDemo({"bottom"});
  ASSERT_TRUE(terminal.waitUntil(showsBottomRow)) << terminal.screenText();
  terminal.settle();
  EXPECT_TRUE(showsBottomRow(terminal));
  EXPECT_EQ(terminal.rowText(1).substr(0, 4), "oben") << "nothing may scroll";
  EXPECT_EQ(terminal.rowText(49).substr(0, 9), "vorletzte");
}

TEST(Display, ShowsTheCursorWhereTheModelHasIt) {
  PtyTerminal terminal = startDemo({"wait"});
  expectShown(terminal, "Warte");
  ASSERT_TRUE(terminal.waitUntil([](const PtyTerminal& shown) { return shown.cursorVisible(); }));
  EXPECT_EQ(terminal.cursorRow(), 1);
  EXPECT_EQ(terminal.cursorColumn(), 6);
}

TEST(Display, ShowsTheCursorHiddenUntilTheModelShowsIt) {
  PtyTerminal terminal = startDemo({"bottom"});
  expectShown(terminal, "vorletzte");
  terminal.settle();
  EXPECT_FALSE(terminal.cursorVisible());
}

TEST(Display, SoundsTheBell) {
  PtyTerminal terminal = startDemo({"bell"});
  expectShown(terminal, "Glocke");
  EXPECT_NE(terminal.output().find('\a'), std::string::npos);
}

TEST(Display, ShowsANoticeWhileTheWindowIsTooSmallAndRepaintsAfterwards) {
  PtyTerminal terminal = startDemo({"wait"});
  expectShown(terminal, "Warte");
  terminal.resize(60, 20);
  expectShown(terminal, "Fenster zu klein");
  expectShown(terminal, "mindestens 80 x 20");
  terminal.resize(80, 50);
  ASSERT_TRUE(terminal.waitUntil([](const PtyTerminal& shown) {
    return shown.rowText(1).substr(0, 5) == "Warte" && shown.cursorVisible();
  })) << terminal.screenText();
  EXPECT_EQ(terminal.screenText().find("Fenster"), std::string::npos);
  EXPECT_EQ(terminal.cursorColumn(), 6);
  terminal.send("x");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

TEST(Display, CentresTheGridInALargerWindowWithBlankCellsAround) {
  PtyTerminal::Options options;
  options.columns = 101;
  options.rows = 61;
  PtyTerminal terminal = startDemo({"bottom"}, options);
  // 21 columns and 11 rows to spare: 10 and 5 of them before the grid, the odd one after it.
  ASSERT_TRUE(terminal.waitUntil([](const PtyTerminal& shown) {
    return shown.rowText(6).substr(10, 4) == "oben" && filledWith(shown.cell(55, 90), lightGrey);
  })) << terminal.screenText();
  EXPECT_EQ(terminal.rowText(54).substr(10, 9), "vorletzte");
  for (int column = 11; column <= 90; ++column) EXPECT_TRUE(filledWith(terminal.cell(55, column), lightGrey)) << column;
  for (const int row : {1, 5, 56, 61}) EXPECT_EQ(terminal.rowText(row), std::string(101, ' ')) << row;
  EXPECT_EQ(terminal.rowText(30).substr(0, 10), std::string(10, ' '));
  EXPECT_EQ(terminal.rowText(30).substr(90), std::string(11, ' '));
}

}  // namespace
}  // namespace zelkamo::testing
