// The screens without colour: with NO_COLOR set and not empty, and on terminal
// types that have no colours (VT100, VT220), every cell holds what it holds in
// colour and no cell has a colour of its own. Attributes show the parts of the
// screens instead: the title bar and the bottom row in reverse video, the
// frame as blanks in reverse video, the value field in reverse video, the
// result line bold, a line without a result bold and underlined, the rest
// plain. A low window's view, its scroll bar and the clicks work as in colour.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/reliability/zelkamo_session.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo::testing {
namespace {

constexpr int gridColumns = 80;
constexpr int gridRows = 50;

/// The line of menu 5 with an empty value: its text, in the colours of a line without a result.
const std::string noResultLineText = " 0 miles/USgal = " + noResultText + " ";

struct Monochrome {
  const char* name;
  std::string term;
  std::vector<std::string> environment;
};

void PrintTo(const Monochrome& terminal, std::ostream* out) { *out << terminal.name; }

/// How a cell shows its part of a screen without colour.
enum class Look { Plain, Reverse, Bold, BoldUnderlined };

const char* nameOf(Look look) {
  constexpr const char* names[] = {"plain", "in reverse video", "bold", "bold and underlined"};
  return names[static_cast<int>(look)];
}

bool hasLook(const ScreenCell& cell, Look look) {
  switch (look) {
    case Look::Plain: return !cell.bold && !cell.reverse && !cell.underline;
    case Look::Reverse: return cell.reverse && !cell.underline;
    case Look::Bold: return cell.bold && !cell.reverse && !cell.underline;
    case Look::BoldUnderlined: return cell.bold && cell.underline && !cell.reverse;
  }
  return false;
}

/// Cells of one row with a look of their own.
struct Span {
  int row;
  int firstColumn;
  int lastColumn;
  Look look;
};

/// The cells of row `row` that show `text` (UTF-8, one character a cell), as a span with `look`.
Span spanOf(const PtyTerminal& terminal, int row, const std::string& text, Look look) {
  int cells = 0;
  for (const char byte : text) cells += (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U ? 1 : 0;
  for (int column = 1; column + cells - 1 <= gridColumns; ++column) {
    if (cellsText(terminal, row, column, cells) == text) return {row, column, column + cells - 1, look};
  }
  ADD_FAILURE() << "no \"" << text << "\" on row " << row << ":\n" << terminal.screenText();
  return {row, 0, -1, look};
}

/// The look a cell must have: reverse video on the bars of rows 1 and 50 and
/// in the frame's columns, that of a span where one covers it, plain elsewhere.
Look lookAt(int row, int column, const std::vector<Span>& spans) {
  if (row == 1 || row == gridRows || column == 1 || column == gridColumns) return Look::Reverse;
  for (const Span& span : spans) {
    if (span.row == row && column >= span.firstColumn && column <= span.lastColumn) return span.look;
  }
  return Look::Plain;
}

/// Whether the window shows `colourGrid`'s characters in every cell, with no
/// colour at all, each cell with its look.
::testing::AssertionResult showsWithoutColour(const PtyTerminal& terminal, const std::vector<ScreenCell>& colourGrid,
                                              const std::vector<Span>& spans) {
  const std::vector<ScreenCell> shown = gridCells(terminal);
  for (int row = 1; row <= gridRows; ++row) {
    for (int column = 1; column <= gridColumns; ++column) {
      const auto index = static_cast<std::size_t>((row - 1) * gridColumns + column - 1);
      const ScreenCell& cell = shown[index];
      const Look look = lookAt(row, column, spans);
      if (cell.text != colourGrid[index].text || cell.foreground != -1 || cell.background != -1 ||
          !hasLook(cell, look)) {
        return ::testing::AssertionFailure()
               << "row " << row << ", column " << column << " shows " << cell << ", not \"" << colourGrid[index].text
               << "\" in no colour, " << nameOf(look) << ":\n"
               << terminal.screenText();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

/// The cells of the grid at `place` as the program shows them in colour.
std::vector<ScreenCell> colourGridAt(WaitingPlace place) {
  PtyTerminal terminal = startZelkamo();
  EXPECT_TRUE(reach(terminal, place));
  terminal.settle();
  return gridCells(terminal);
}

class ScreenWithoutColour : public ::testing::TestWithParam<Monochrome> {
 protected:
  static PtyTerminal start() {
    PtyTerminal::Options options;
    options.term = GetParam().term;
    options.environment = GetParam().environment;
    return startZelkamo(options);
  }

  /// Brings the program to `place` and keeps what it shows there.
  ::testing::AssertionResult reachAndSettle(WaitingPlace place) {
    if (auto reached = reach(terminal_, place); !reached) return reached;
    terminal_.settle();
    return ::testing::AssertionSuccess();
  }

  PtyTerminal terminal_ = start();
};

TEST_P(ScreenWithoutColour, ShowsTheMenuWithItsBarsAndFrameInReverseVideo) {
  ASSERT_TRUE(reachAndSettle(WaitingPlace::Menu));
  EXPECT_TRUE(showsWithoutColour(terminal_, colourGridAt(WaitingPlace::Menu), {}));
}

TEST_P(ScreenWithoutColour, ShowsTheResultLineBoldAndTheValueFieldInReverseVideo) {
  ASSERT_TRUE(reachAndSettle(WaitingPlace::ResultKey));
  const std::vector<Span> spans = {spanOf(terminal_, 15, "[37              ]", Look::Reverse),
                                   spanOf(terminal_, 19, resultLineText, Look::Bold)};
  EXPECT_TRUE(showsWithoutColour(terminal_, colourGridAt(WaitingPlace::ResultKey), spans));
}

TEST_P(ScreenWithoutColour, ShowsALineWithoutAResultBoldAndUnderlined) {
  ASSERT_TRUE(reachAndSettle(WaitingPlace::NoResultKey));
  const std::vector<Span> spans = {spanOf(terminal_, 15, "[                ]", Look::Reverse),
                                   spanOf(terminal_, 19, noResultLineText, Look::BoldUnderlined)};
  EXPECT_TRUE(showsWithoutColour(terminal_, colourGridAt(WaitingPlace::NoResultKey), spans));
}

// At 80x24 the menu shows its band with the scroll bar in the frame's column:
// the arrows and the thumb in reverse video, the track's shaded blocks plain;
// a click on ▼ moves the band a page down, and Esc ends the program as ever.
TEST_P(ScreenWithoutColour, ShowsALowWindowsScrollBarAndTakesItsClicks) {
  ASSERT_TRUE(reachAndSettle(WaitingPlace::Menu));
  const std::vector<std::string> menuRows = testing::gridRows(terminal_, gridColumns - 1, gridRows);
  terminal_.resize(gridColumns, 24);
  const auto showsBar = [](const PtyTerminal& shown) {
    const auto arrow = [&shown](int row, const char* text) {
      return shown.cell(row, gridColumns).text == text && shown.cell(row, gridColumns).reverse;
    };
    if (shown.rows() != 24 || !arrow(1, "▲") || !arrow(23, "▼")) return false;
    int thumb = 0;
    for (int row = 2; row < 23; ++row) {
      const ScreenCell cell = shownAsWritten(shown.cell(row, gridColumns));
      if (cell.text == " " && cell.reverse) {
        ++thumb;
      } else if (cell.text != "▒" || cell.reverse) {
        return false;
      }
    }
    return thumb > 0 && thumb < 21;
  };
  ASSERT_TRUE(terminal_.waitUntil(showsBar)) << terminal_.screenText();
  terminal_.click(23, gridColumns);
  EXPECT_TRUE(terminal_.waitUntil([&menuRows](const PtyTerminal& shown) {
    return cellsText(shown, 1, 1, gridColumns - 1) == menuRows[22] &&
           cellsText(shown, 22, 1, gridColumns - 1) == menuRows[43];
  })) << "the band from grid row 23:\n"
      << terminal_.screenText();
  EXPECT_EQ(leaveWithEscape(terminal_), 0);
  EXPECT_TRUE(restoredTerminal(terminal_));
}

INSTANTIATE_TEST_SUITE_P(Terminals, ScreenWithoutColour,
                         ::testing::Values(Monochrome{"NoColorSet", "xterm-256color", {"NO_COLOR=1"}},
                                           Monochrome{"Vt100", "vt100", {}}, Monochrome{"Vt220", "vt220", {}}),
                         caseName);

// NO_COLOR set but empty asks for nothing: the screen keeps its colours.
TEST(EmptyNoColor, LeavesTheColours) {
  PtyTerminal::Options options;
  options.environment = {"NO_COLOR="};
  PtyTerminal terminal = startZelkamo(options);
  ASSERT_TRUE(reach(terminal, WaitingPlace::Menu));
  terminal.settle();
  EXPECT_EQ(gridCells(terminal), colourGridAt(WaitingPlace::Menu));
}

}  // namespace
}  // namespace zelkamo::testing
