/*
 * Keeps a text screen as one row-major vector of cells, addressed by rows and columns counted from
 * 1, together with a cursor, the current colours and the spots of choices. The operations that
 * change the screen check their arguments first and throw before touching any state. They then run
 * beforeOperation, which settles a scroll left over from start-up, and only after that apply their
 * own change. A resize replaces the grid instead, so it drops that scroll.
 */
#include "console/screen/text_screen.hpp"

#include <algorithm>
#include <stdexcept>

#include "runtime/errors/runtime_error.hpp"

namespace zelkamo {
namespace {

constexpr std::uint8_t blank = ' ';
constexpr std::uint8_t lightGreyOnBlack = 7;
constexpr int largestForeground = 31;
constexpr int largestBackground = 15;
// The smallest grid that has a text window (one row) above the bottom row.
constexpr int fewestColumns = 1;
constexpr int fewestRows = 2;

[[noreturn]] void invalidCall(FailingOperation where) { throw RuntimeError(runtimeErrors::invalidFunctionCall, where); }

/// Whether a present argument lies in the byte range that every console argument must keep.
bool outsideByteRange(ValueOrCurrent value) { return value && (*value < 0 || *value > largestGridCount); }

/// Whether a present argument lies in `low`..`high`; an absent one always does.
bool absentOrWithin(ValueOrCurrent value, int low, int high) { return !value || (*value >= low && *value <= high); }

}  // namespace

// Sizes and cursor are forced into range, not rejected: cursor row 30 on 25 rows becomes 25, which
// also marks the scroll as pending. Members are initialised in the order the class declares them,
// so columns_ and rows_ must be declared before the members computed from them.
TextScreen::TextScreen(int columns, int rows, int cursorRow, int cursorColumn, Display* display)
    : display_(display),
      columns_(std::max(columns, fewestColumns)),
      rows_(std::max(rows, fewestRows)),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)),
      cursorRow_(std::clamp(cursorRow, 1, rows_)),
      cursorColumn_(std::clamp(cursorColumn, 1, columns_)),
      scrollPendingAtStart_(cursorRow_ == rows_) {}

void TextScreen::beforeOperation() {
  if (!scrollPendingAtStart_) return;
  // The previous user left the cursor on the display's last row: the console makes
  // room above it, as a line end there would, before it does its first work.
  scrollPendingAtStart_ = false;
  scrollTextWindow();
  cursorRow_ = lastTextWindowRow();
  changed();
}

void TextScreen::setScreenSize(std::int16_t width, std::int16_t height) {
  // Here -1 keeps the current count, so (-1, 50) on an 80 by 25 screen asks for 80 by 50. A 0
  // passes this step and fails the minimum check below.
  const auto wanted = [](std::int16_t count, int current) {
    if (count == -1) return current;
    if (count < 0 || count > largestGridCount) invalidCall(FailingOperation::SetScreenSize);
    return static_cast<int>(count);
  };
  const int newColumns = wanted(width, columns_);
  const int newRows = wanted(height, rows_);
  // An unchanged size keeps the cells, colours and cursor; only a pending scroll is carried out.
  if (newColumns == columns_ && newRows == rows_) {
    beforeOperation();
    return;
  }
  if (newColumns < fewestColumns || newRows < fewestRows) invalidCall(FailingOperation::SetScreenSize);
  // The display is asked before the grid changes, so a refusal leaves the old screen whole.
  if (display_ != nullptr && !display_->provideSize(newColumns, newRows)) {
    invalidCall(FailingOperation::SetScreenSize);
  }
  // The new grid is blank, so a start-up scroll still pending has nothing left to move.
  scrollPendingAtStart_ = false;
  resizeGrid(newColumns, newRows);
}

void TextScreen::resizeGrid(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), Cell{});
  choices_.clear();
  ++clearCount_;
  // The text window turns light grey on black whatever the current colours are, while the bottom
  // row takes the current ones.
  blankRows(1, lastTextWindowRow(), lightGreyOnBlack);
  blankRows(rows_, rows_, attribute());
  cursorRow_ = 1;
  cursorColumn_ = 1;
  changed();
}

void TextScreen::setColours(ValueOrCurrent foreground, ValueOrCurrent background) {
  if (!foreground && !background) invalidCall(FailingOperation::SetColours);
  if (outsideByteRange(foreground) || outsideByteRange(background) ||
      !absentOrWithin(foreground, 0, largestForeground) || !absentOrWithin(background, 0, largestBackground)) {
    invalidCall(FailingOperation::SetColours);
  }
  beforeOperation();
  if (foreground) foreground_ = *foreground;
  if (background) background_ = *background;
}

// Foregrounds 16 to 31 are colours 0 to 15 with the blink bit, and backgrounds 8 to 15 fold onto 0
// to 7. Foreground 20 on background 9 gives 128 + 16 + 4 = 148; the largest result is 255, so the
// byte never overflows.
std::uint8_t TextScreen::attribute() const {
  const int blink = foreground_ >= 16 ? 128 : 0;
  return static_cast<std::uint8_t>(blink + 16 * (background_ % 8) + foreground_ % 16);
}

void TextScreen::moveCursor(ValueOrCurrent row, ValueOrCurrent column, ValueOrCurrent visible) {
  if (outsideByteRange(row) || outsideByteRange(column) || outsideByteRange(visible) ||
      !absentOrWithin(visible, 0, 1) || !absentOrWithin(row, 1, rows_) || !absentOrWithin(column, 1, columns_)) {
    invalidCall(FailingOperation::MoveCursor);
  }
  // Must precede the assignments below, because a pending scroll sets cursorRow_ itself.
  beforeOperation();
  if (visible) cursorVisible_ = *visible == 1;
  if (row) cursorRow_ = *row;
  if (column) cursorColumn_ = *column;
  changed();
}

void TextScreen::clearScreen() {
  beforeOperation();
  blankRows(1, rows_, attribute());
  choices_.clear();
  ++clearCount_;
  cursorRow_ = 1;
  cursorColumn_ = 1;
  changed();
}

// Both end columns belong to a spot, and the first match wins. The pointer refers into choices_,
// so it must not be used after that list changes.
const std::string* TextScreen::choiceKeysAt(int row, int column) const {
  for (const ChoiceSpot& spot : choices_) {
    if (spot.row == row && column >= spot.firstColumn && column <= spot.lastColumn) return &spot.keys;
  }
  return nullptr;
}

std::int16_t TextScreen::cursorColumn() const {
  return static_cast<std::int16_t>(pastLastColumn() ? 1 : cursorColumn_);
}

void TextScreen::blankRows(int firstRow, int lastRow, std::uint8_t attribute) {
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = 1; column <= columns_; ++column) at(row, column) = Cell{blank, attribute};
  }
}

void TextScreen::moveRowsUp(int firstRow, int lastRow, std::uint8_t blankAttribute) {
  const auto width = static_cast<std::ptrdiff_t>(columns_);
  const auto first = cells_.begin() + (firstRow - 1) * width;
  const auto end = cells_.begin() + lastRow * width;
  // A forward copy is right for this overlap, since the target lies before the source. With 80
  // columns and rows 1 to 24, cells 80 to 1919 move to 0 to 1839, then row 24 is blanked. For a
  // single row nothing is copied.
  std::copy(first + width, end, first);
  blankRows(lastRow, lastRow, blankAttribute);
}

// Does no range check, unlike cell(); callers must pass a position inside the grid. Row 2, column
// 3 of 80 columns is index 82.
Cell& TextScreen::at(int row, int column) {
  return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))];
}

const Cell& TextScreen::cell(int row, int column) const {
  if (row < 1 || row > rows_ || column < 1 || column > columns_) {
    throw std::out_of_range("TextScreen::cell: no cell at this position");
  }
  return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))];
}

// A row outside the grid throws std::out_of_range through cell().
std::string TextScreen::rowText(int row) const {
  std::string text;
  text.reserve(static_cast<std::size_t>(columns_));
  for (int column = 1; column <= columns_; ++column) text.push_back(static_cast<char>(cell(row, column).character));
  return text;
}

}  // namespace zelkamo
