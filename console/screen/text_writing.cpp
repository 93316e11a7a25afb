// Writing on the text screen: writeText with its row-fit rule, deferred wrapping,
// line ends, scrolling of the text window and control characters, and the plain
// teletype writing of the run-time report.
#include <cstdint>

#include "console/screen/text_screen.hpp"

namespace zelkamo {
namespace {

constexpr std::uint8_t blank = ' ';
constexpr std::uint8_t lightGreyOnBlack = 7;
constexpr int tabWidth = 8;

namespace control {
constexpr std::uint8_t bell = 7;
constexpr std::uint8_t tab = 9;
constexpr std::uint8_t lineFeed = 10;
constexpr std::uint8_t home = 11;
constexpr std::uint8_t formFeed = 12;
constexpr std::uint8_t carriageReturn = 13;
constexpr std::uint8_t right = 28;
constexpr std::uint8_t left = 29;
constexpr std::uint8_t up = 30;
constexpr std::uint8_t down = 31;
}  // namespace control

bool isActedOn(std::uint8_t character) {
  switch (character) {
    case control::bell:
    case control::tab:
    case control::lineFeed:
    case control::home:
    case control::formFeed:
    case control::carriageReturn:
    case control::right:
    case control::left:
    case control::up:
    case control::down: return true;
    default: return false;
  }
}

}  // namespace

void TextScreen::writeText(std::string_view text) {
  if (text.empty()) return;  // nothing at all, not even the pending start-up scroll
  beforeOperation();
  // A text that does not fit in the rest of the row starts on the next one, so
  // that only a text longer than a whole row is ever split.
  const auto freeCells = static_cast<std::size_t>(pastLastColumn() ? 0 : columns_ - cursorColumn_ + 1);
  if (text.size() > freeCells && cursorColumn_ != 1) lineEnd();
  for (const char byte : text) {
    const auto character = static_cast<std::uint8_t>(byte);
    if (isActedOn(character)) {
      actOnControl(character);
    } else {
      putCharacter(character);
    }
  }
  changed();
}

void TextScreen::putCharacter(std::uint8_t character) {
  // The wrap after a row's last cell is made only when something more is written.
  if (pastLastColumn()) lineEnd();
  at(cursorRow_, cursorColumn_) = Cell{character, attribute()};
  ++cursorColumn_;
}

void TextScreen::lineEnd() {
  cursorColumn_ = 1;
  if (cursorRow_ == rows_) {
    cursorRow_ = lastTextWindowRow();
    scrollTextWindow();
  } else if (cursorRow_ == lastTextWindowRow()) {
    scrollTextWindow();
  } else {
    ++cursorRow_;
  }
}

void TextScreen::scrollTextWindow() { moveRowsUp(1, lastTextWindowRow(), attribute()); }

void TextScreen::actOnControl(std::uint8_t character) {
  switch (character) {
    case control::bell:
      if (display_ != nullptr) display_->bell();
      break;
    case control::tab: tabulate(); break;
    case control::lineFeed:
    case control::carriageReturn: lineEnd(); break;
    case control::home:
      cursorRow_ = 1;
      cursorColumn_ = 1;
      break;
    case control::formFeed: clearScreen(); break;
    case control::right: moveRight(); break;
    case control::left: moveLeft(); break;
    case control::up: moveVertically(-1); break;
    case control::down: moveVertically(+1); break;
    default: break;
  }
}

void TextScreen::tabulate() {
  // At least one blank, then on to the next tab stop (9, 17, ...) or to the end of
  // the row on a grid whose width is not a multiple of 8.
  do {
    putCharacter(blank);
  } while ((cursorColumn_ - 1) % tabWidth != 0 && !pastLastColumn());
}

void TextScreen::moveRight() {
  if (cursorColumn_ < columns_) {
    ++cursorColumn_;
  } else if (inTextWindow(cursorRow_ + 1)) {
    ++cursorRow_;
    cursorColumn_ = 1;
  }
}

void TextScreen::moveLeft() {
  if (cursorColumn_ > 1) {
    --cursorColumn_;
  } else if (inTextWindow(cursorRow_ - 1)) {
    --cursorRow_;
    cursorColumn_ = columns_;
  }
}

void TextScreen::moveVertically(int step) {
  if (inTextWindow(cursorRow_ + step)) cursorRow_ += step;
}

void TextScreen::writePlainText(std::string_view text) {
  for (const char byte : text) {
    const auto character = static_cast<std::uint8_t>(byte);
    if (character == control::carriageReturn) {
      cursorColumn_ = 1;
    } else if (character == control::lineFeed) {
      plainLineFeed();
    } else {
      if (pastLastColumn()) {
        cursorColumn_ = 1;
        plainLineFeed();
      }
      at(cursorRow_, cursorColumn_).character = character;
      ++cursorColumn_;
    }
  }
  if (!text.empty()) changed();
}

void TextScreen::plainLineFeed() {
  // The report's console output knows no text window: the whole screen scrolls.
  if (cursorRow_ < rows_) {
    ++cursorRow_;
  } else {
    moveRowsUp(1, rows_, lightGreyOnBlack);
  }
}

}  // namespace zelkamo
