#include "console/terminal/curses_painter.hpp"

#include <curses.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <optional>
#include <string>

#include "console/terminal/terminal_check.hpp"
#include "runtime/charset/box_characters.hpp"
#include "runtime/charset/cp850.hpp"

namespace zelkamo {
namespace {

static_assert(cursesColour::black == COLOR_BLACK && cursesColour::red == COLOR_RED &&
              cursesColour::green == COLOR_GREEN && cursesColour::yellow == COLOR_YELLOW &&
              cursesColour::blue == COLOR_BLUE && cursesColour::magenta == COLOR_MAGENTA &&
              cursesColour::cyan == COLOR_CYAN && cursesColour::white == COLOR_WHITE);

constexpr int pcColourCount = 8;

/// Whether the locale can encode the glyph and shows it in exactly one cell.
bool localeShows(char32_t glyph) {
  const auto wide = static_cast<wchar_t>(glyph);
  std::mbstate_t state{};
  std::array<char, MB_LEN_MAX> encoded{};
  return std::wcrtomb(encoded.data(), wide, &state) != static_cast<std::size_t>(-1) && ::wcwidth(wide) == 1;
}

/// Whether the terminal's line-drawing set has the curses ACS letter: whether
/// its pairs of letter and terminal character (acsc) name it. Where they do
/// not, curses writes an ASCII stand-in ('#' for the solid block).
bool lineDrawingHas(const std::string& pairs, char letter) {
  for (std::size_t index = 0; index + 1 < pairs.size(); index += 2) {
    if (pairs[index] == letter) return true;
  }
  return false;
}

// Second likenesses for letters that many sets lack: xterm-like terminals have
// no solid block ('0') and no board of squares ('h'), but all have the shaded block ('a').
constexpr std::array<std::pair<char, char>, 2> secondLikenesses = {{{'0', 'a'}, {'h', 'a'}}};

/// The choice in a form this terminal shows: a line-drawing letter missing from
/// its set gives way to a second likeness that the set has.
GlyphChoice shownForm(const GlyphChoice& choice, const std::string& pairs) {
  if (choice.kind != GlyphChoice::Kind::LineDrawing) return choice;
  const auto letter = static_cast<char>(choice.character);
  if (lineDrawingHas(pairs, letter)) return choice;
  for (const auto& [missing, second] : secondLikenesses) {
    if (missing == letter && lineDrawingHas(pairs, second)) {
      return {GlyphChoice::Kind::LineDrawing, static_cast<char32_t>(second)};
    }
  }
  return choice;
}

/// Starts curses' colours, unless the user wants none (NO_COLOR): then curses
/// sends no colour at all, not even for its default pair. Gives how many
/// colours cells may use: none unless the terminal has the eight base colours
/// and pairs to combine them.
int startColours() {
  if (!colourAllowed(std::getenv("NO_COLOR")) || !has_colors() || start_color() != OK) return 0;
  if (COLORS < pcColourCount || COLOR_PAIRS < 2) return 0;
  return COLORS;
}

/// Whether curses' window of `drawn` cells has cells outside the grid's `columns` and the rows that `view` shows.
bool leavesCellsAround(const GridView& view, int columns, TerminalSize drawn) {
  const CellPosition origin = view.origin();
  return origin.row > 1 || origin.row - 1 + view.shownRows() < drawn.rows || origin.column > 1 ||
         origin.column - 1 + columns < drawn.columns;
}

attr_t attributesOf(const CellStyle& style) {
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  if (style.underline) attributes |= A_UNDERLINE;
  return attributes;
}

}  // namespace

CursesPainter::CursesPainter()
    : colours_(startColours()), pairs_(colours_ > 0 ? COLOR_PAIRS : 0, COLOR_WHITE, COLOR_BLACK) {
  // Pair 0 becomes light grey on black, sent as such: with it an eight-colour
  // terminal's 64 pairs hold all of its 64 combinations. It fails where the
  // terminal cannot go back to its own colours (no orig_pair or orig_colors):
  // there pair 0 can never become them.
  defaultColours_ = colours_ > 0 && assume_default_colors(COLOR_WHITE, COLOR_BLACK) == OK;
  const std::string lineDrawingPairs = capabilityBytes("acsc");
  for (std::size_t byte = 0; byte < glyphs_.size(); ++byte) {
    const char32_t glyph = glyphOf(static_cast<std::uint8_t>(byte));
    glyphs_[byte] = shownForm(chooseGlyph(glyph, localeShows(glyph)), lineDrawingPairs);
  }
}

void CursesPainter::putCell(CellPosition where, Cell cell) {
  const int row = where.row - 1;
  const int column = where.column - 1;
  // A font's block glyph may not fill its cell (xterm leaves thin lines between
  // rows), so a full block goes out as a blank in its colour where that can be.
  const auto fill = cell.character == static_cast<std::uint8_t>(cp850::fullBlock)
                        ? solidBlockFill(cell.attribute, colours_)
                        : std::nullopt;
  const CellStyle style = fill.value_or(cellStyleOf(cell.attribute, colours_));
  const attr_t attributes = attributesOf(style);
  short pair = 0;
  if (style.coloured) {
    const auto found = pairs_.pairFor(style.foreground, style.background);
    if (found.isNew) init_pair(found.number, style.foreground, style.background);
    pair = found.number;
    if (pair == 0 && blanksInDefault_) pair = *lightOnBlack_;
  }
  const GlyphChoice& glyph = glyphs_[fill ? static_cast<std::uint8_t>(' ') : cell.character];
  // The window's bottom-right cell reports ERR, as the cursor cannot move past it;
  // the cell is written all the same and nothing scrolls.
  if (glyph.kind == GlyphChoice::Kind::LineDrawing) {
    mvaddch(row, column, NCURSES_ACS(static_cast<unsigned char>(glyph.character)) | attributes | COLOR_PAIR(pair));
    return;
  }
  const std::array<wchar_t, 2> text = {static_cast<wchar_t>(glyph.character), L'\0'};
  cchar_t shown{};
  setcchar(&shown, text.data(), attributes, pair, nullptr);
  mvadd_wch(row, column, &shown);
}

void CursesPainter::paintModel(const TextScreen& model, const GridView& view, TerminalSize drawn) {
  // A cursor on a row scrolled out of the view is hidden, not left where the painting stopped.
  const CellPosition cursor{model.cursorRow(), std::min(model.cursorColumnOrPastEnd(), model.columns())};
  const std::optional<CellPosition> shownCursor = view.windowCellOf(cursor);
  const bool cursorShown = model.cursorVisible() && shownCursor.has_value();
  if (!cursorShown) curs_set(0);
  chooseBlankColours(leavesCellsAround(view, model.columns(), drawn));
  erase();
  for (int index = 0; index < view.shownRows(); ++index) {
    const int row = view.gridRowAt(index);
    for (int column = 1; column <= model.columns(); ++column) {
      if (const auto where = view.windowCellOf({row, column})) putCell(*where, model.cell(row, column));
    }
  }
  if (!view.whole()) paintScrollMarks(model, view);
  if (shownCursor) move(shownCursor->row - 1, shownCursor->column - 1);
  wnoutrefresh(stdscr);
  doupdate();
  if (cursorShown) curs_set(1);
}

void CursesPainter::paintScrollMarks(const TextScreen& model, const GridView& view) {
  const int column = model.columns();
  for (int index = 0; index < view.shownRows() - 1; ++index) {
    const ScrollMark mark = scrollMarkAt(view, index);
    const int row = view.gridRowAt(index);
    const auto where = view.windowCellOf({row, column});
    if (mark != ScrollMark::None && where) putCell(*where, scrollMarkCell(mark, model.cell(row, column).attribute));
  }
}

void CursesPainter::chooseBlankColours(bool cellsAroundGrid) {
  // Curses maps a pair's default colour (-1) to the colours assumed for pair 0,
  // so the terminal's own colours show only through pair 0. With cells around
  // the grid, erase() leaves them blank in pair 0, and the grid's light grey on
  // black, pair 0 otherwise, takes a pair of its own. Without such cells pair 0
  // stays light grey on black, and the bytes sent are those of the plain grid.
  const bool wanted = cellsAroundGrid && defaultColours_ && lightOnBlackPair() != 0;
  if (wanted == blanksInDefault_) return;
  blanksInDefault_ = wanted;
  if (wanted) {
    assume_default_colors(-1, -1);
  } else {
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  }
}

short CursesPainter::lightOnBlackPair() {
  if (!lightOnBlack_) {
    short number = pairs_.reservePair();
    if (number != 0 && init_pair(number, COLOR_WHITE, COLOR_BLACK) != OK) number = 0;
    lightOnBlack_ = number;
  }
  return *lightOnBlack_;
}

void CursesPainter::paintTooSmallNotice(TerminalSize window, TerminalSize drawn) {
  curs_set(0);
  chooseBlankColours(false);
  erase();
  const auto wide = [](const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); };
  // Most important first: a window of one row still says what is wrong.
  const std::wstring lines[] = {L"Fenster zu klein",
                                L"mindestens " + wide(sizeText(smallestView)) + L", für das ganze Menü 80 x 50",
                                L"jetzt " + wide(sizeText(window)),
                                L"Esc beendet Zelkamo",
                                L"Fenster größer ziehen oder die Schrift verkleinern",
                                L"zelkamo --help zeigt die Befehlszeile"};
  for (int row = 0; row < drawn.rows && row < static_cast<int>(std::size(lines)); ++row) {
    mvaddnwstr(row, 0, lines[row].c_str(), drawn.columns);
  }
  wnoutrefresh(stdscr);
  doupdate();
}

}  // namespace zelkamo
