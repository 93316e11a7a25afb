#include "console/terminal/curses_display.hpp"

#include <curses.h>

#include <algorithm>
#include <climits>
#include <cwchar>
#include <iterator>
#include <string>
#include <utility>

#include "console/keyboard/key_texts.hpp"
#include "console/terminal/terminal_check.hpp"
#include "runtime/charset/box_characters.hpp"
#include "runtime/charset/cp850.hpp"
#include "runtime/io/descriptor_io.hpp"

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
  if (choice.kind != GlyphChoice::Kind::lineDrawing) return choice;
  const auto letter = static_cast<char>(choice.character);
  if (lineDrawingHas(pairs, letter)) return choice;
  for (const auto& [missing, second] : secondLikenesses) {
    if (missing == letter && lineDrawingHas(pairs, second)) {
      return {GlyphChoice::Kind::lineDrawing, static_cast<char32_t>(second)};
    }
  }
  return choice;
}

/// How many colours cells may use: none unless the terminal has the eight
/// base colours and pairs to combine them.
int usableColours() {
  if (!has_colors() || COLORS < pcColourCount || COLOR_PAIRS < 2) return 0;
  return COLORS;
}

attr_t attributesOf(const CellStyle& style) {
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  return attributes;
}

}  // namespace

CursesPainter::CursesPainter()
    : colours_(usableColours()), pairs_(colours_ > 0 ? COLOR_PAIRS : 0, COLOR_WHITE, COLOR_BLACK) {
  // Pair 0 becomes light grey on black, sent as such: with it an eight-colour
  // terminal's 64 pairs hold all of its 64 combinations.
  if (colours_ > 0) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  const std::string lineDrawingPairs = capabilityBytes("acsc");
  for (std::size_t byte = 0; byte < glyphs_.size(); ++byte) {
    const char32_t glyph = glyphOf(static_cast<std::uint8_t>(byte));
    glyphs_[byte] = shownForm(chooseGlyph(glyph, localeShows(glyph)), lineDrawingPairs);
  }
}

void CursesPainter::putCell(int row, int column, Cell cell) {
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
  }
  const GlyphChoice& glyph = glyphs_[fill ? static_cast<std::uint8_t>(' ') : cell.character];
  // The window's bottom-right cell reports ERR, as the cursor cannot move past it;
  // the cell is written all the same and nothing scrolls.
  if (glyph.kind == GlyphChoice::Kind::lineDrawing) {
    mvaddch(row, column, NCURSES_ACS(static_cast<unsigned char>(glyph.character)) | attributes | COLOR_PAIR(pair));
    return;
  }
  const std::array<wchar_t, 2> text = {static_cast<wchar_t>(glyph.character), L'\0'};
  cchar_t shown{};
  setcchar(&shown, text.data(), attributes, pair, nullptr);
  mvadd_wch(row, column, &shown);
}

void CursesPainter::paintModel(const TextScreen& model) {
  if (!model.cursorVisible()) curs_set(0);
  erase();
  for (int row = 1; row <= model.rows(); ++row) {
    for (int column = 1; column <= model.columns(); ++column) putCell(row - 1, column - 1, model.cell(row, column));
  }
  move(model.cursorRow() - 1, std::min(model.cursorColumnOrPastEnd(), model.columns()) - 1);
  wnoutrefresh(stdscr);
  doupdate();
  if (model.cursorVisible()) curs_set(1);
}

void CursesPainter::paintTooSmallNotice(TerminalSize needed, TerminalSize window, bool escapeEnds) {
  curs_set(0);
  erase();
  // Most important first: a window of one row still says what is wrong.
  const std::string lines[] = {"Fenster zu klein", "mindestens " + sizeText(needed), "jetzt " + sizeText(window),
                               escapeEnds ? "Esc beendet Zelkamo" : ""};
  for (int row = 0; row < LINES && row < static_cast<int>(std::size(lines)); ++row) {
    mvaddnstr(row, 0, lines[row].c_str(), COLS);
  }
  wnoutrefresh(stdscr);
  doupdate();
}

bool CursesDisplay::provideSize(int columns, int rows) {
  const TerminalSize wanted{columns, rows};
  if (!holds(terminal_.windowSize(), wanted)) {
    terminal_.requestWindowSize(wanted);
    // The window answers with SIGWINCH, which wakes this wait; a terminal that
    // ignores the request leaves it to run out.
    const auto deadline = std::chrono::steady_clock::now() + resizeWait;
    while (!holds(terminal_.windowSize(), wanted) &&
           waitForInput(-1, signals_.wakeDescriptor(), deadline) != WaitOutcome::timedOut) {
      // Only the wake-ups go; the signals stay recorded for the key wait to act on.
      signals_.drainWakeups();
    }
    if (!holds(terminal_.windowSize(), wanted)) {
      if (keys_ == nullptr) return false;
      waitForWindowSize(wanted);
    }
  }
  windowResized();
  return true;
}

void CursesDisplay::waitForWindowSize(TerminalSize grid) {
  const auto giveUp = [this, grid] {
    awaitedSize_.reset();
    return WindowTooSmall{grid, terminal_.windowSize()};
  };
  awaitedSize_ = grid;
  windowResized();
  try {
    // The key wait ends without a key once a resize has made the window large
    // enough; keys other than Esc have nothing to act on yet and are dropped.
    while (!awaitedSizeReached()) {
      if (keys_->takeKey(true) == Key::ordinary(static_cast<std::uint8_t>(keyText::escape.front()))) throw giveUp();
    }
  } catch (const EndOfInput&) {
    throw giveUp();
  }
  awaitedSize_.reset();
}

void CursesDisplay::refresh() {
  if (model_ == nullptr || shownChange_ == model_->changeCount()) return;
  const TerminalSize grid{model_->columns(), model_->rows()};
  const TerminalSize window = terminal_.cursesSize();
  if (awaitedSize_) {
    painter_.paintTooSmallNotice(*awaitedSize_, window, true);
  } else if (holds(window, grid)) {
    painter_.paintModel(*model_);
  } else {
    painter_.paintTooSmallNotice(grid, window, false);
  }
  shownChange_ = model_->changeCount();
  shownAt_ = std::chrono::steady_clock::now();
}

void CursesDisplay::refreshIfStale() {
  if (model_ == nullptr || shownChange_ == model_->changeCount()) return;
  if (std::chrono::steady_clock::now() - shownAt_ >= floodRefreshInterval) refresh();
}

bool CursesDisplay::awaitedSizeReached() const { return awaitedSize_ && holds(terminal_.windowSize(), *awaitedSize_); }

bool CursesDisplay::showsWholeModel() const {
  return !awaitedSize_ && model_ != nullptr && holds(terminal_.cursesSize(), {model_->columns(), model_->rows()});
}

void CursesDisplay::windowResized() {
  terminal_.adoptWindowSize();
  repaintFully();
}

void CursesDisplay::repaintFully() {
  // Curses forgets what the terminal shows and sends every cell at the next update.
  clearok(curscr, TRUE);
  shownChange_.reset();
}

}  // namespace zelkamo
