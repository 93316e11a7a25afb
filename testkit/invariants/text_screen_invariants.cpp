// Arbitrary sequences of TextScreen operations with arbitrary arguments.
#include <optional>
#include <string>
#include <utility>

#include "console/screen/text_screen.hpp"
#include "runtime/errors/runtime_error.hpp"
#include "testkit/invariants/fuzz_input.hpp"
#include "testkit/invariants/invariant_broken.hpp"
#include "testkit/invariants/invariants.hpp"
#include "testkit/invariants/screen_snapshot.hpp"

namespace zelkamo::fuzzing {
namespace {

constexpr int largestCount = 255;
constexpr int fewestRows = 2;  // a text window of one row above the bottom row
constexpr int largestForeground = 31;
constexpr int largestBackground = 15;
// An exclusive limit: lengths are taken modulo this, so they run from 0 to 99.
constexpr std::size_t longestText = 100;
// Attribute 7 is foreground 7 on background 0, whatever colours are current.
const Cell blankLightGrey{' ', 7};

// step() takes an input byte modulo Count, so Count has to stay last and a new operation needs its
// own case there.
enum class Operation : std::uint8_t {
  SetScreenSize,
  SetColours,
  MoveCursor,
  ClearScreen,
  WriteText,
  WriteRun,  ///< writeText of one character repeated, to wrap and scroll
  CursorColumn,
  WritePlainText,
  Count,
};

/// A display that provides a size or not, as the input says, and remembers what it was asked.
class FuzzDisplay : public Display {
 public:
  // The request is recorded before the answer, so a refused one can be checked too.
  bool provideSize(int columns, int rows) override {
    asked = std::pair(columns, rows);
    return accepts;
  }
  void bell() override {}

  // Set anew from the input before each size change.
  bool accepts = true;
  // Empty until the display is asked; setScreenSize empties it again so that it speaks of one call
  // only.
  std::optional<std::pair<int, int>> asked;
};

/// An optional argument: absent, a byte, a byte around zero, or any 16-bit value.
ValueOrCurrent optionalArgument(FuzzInput& input) {
  switch (input.byte() % 4) {
    case 0: return std::nullopt;
    case 1: return static_cast<std::int16_t>(input.byte());
    // Gives -8 to 247, which often lands just outside the lower limits.
    case 2: return static_cast<std::int16_t>(input.byte() - 8);
    default: return input.int16();
  }
}

/// A size count: -1 (the current count), a small count, a byte, or any 16-bit
/// value. Small grids are favoured because every step compares whole grids.
std::int16_t countArgument(FuzzInput& input) {
  switch (input.byte() % 4) {
    case 0: return -1;
    // Gives 0 to 15, including counts that are in range but too small for a grid.
    case 1: return static_cast<std::int16_t>(input.byte() % 16);
    case 2: return static_cast<std::int16_t>(input.byte());
    default: return input.int16();
  }
}

// An absent argument keeps the current value and so is never out of range.
bool absentOrWithin(ValueOrCurrent value, int low, int high) { return !value || (*value >= low && *value <= high); }

/// Whether writeText puts every character of the text into a cell as it stands.
bool withoutControlCharacters(std::string_view text) {
  // Texts with one of these characters get only the general checks of writeText, since their
  // effect is not modelled here.
  return text.find_first_of("\x07\x09\x0A\x0B\x0C\x0D\x1C\x1D\x1E\x1F") == std::string_view::npos;
}

// Runs over the columns of a, so b must be at least as wide.
bool rowsEqual(const ScreenSnapshot& a, int rowA, const ScreenSnapshot& b, int rowB) {
  for (int column = 1; column <= a.columns; ++column) {
    if (!(a.cell(rowA, column) == b.cell(rowB, column))) return false;
  }
  return true;
}

bool rowIs(const ScreenSnapshot& shot, int row, Cell cell) {
  for (int column = 1; column <= shot.columns; ++column) {
    if (!(shot.cell(row, column) == cell)) return false;
  }
  return true;
}

/// Whether `after` holds `before` with `text` written from (row, column) on, and nothing else changed.
bool writtenInPlace(const ScreenSnapshot& before, const ScreenSnapshot& after, int row, int column,
                    std::string_view text, std::uint8_t attribute) {
  // The index runs on through the cells row by row, so the caller must make sure that the text
  // fits its row. Row 2, column 3 of 80 columns starts at index 82. Only cells are compared; the
  // cursor is left to the caller.
  ScreenSnapshot expected = before;
  for (std::size_t index = 0; index < text.size(); ++index) {
    const auto cellIndex = static_cast<std::size_t>((row - 1) * before.columns + column - 1) + index;
    expected.cells[cellIndex] = Cell{static_cast<std::uint8_t>(text[index]), attribute};
  }
  return expected.cells == after.cells;
}

/// A screen on the display as the input finds it: 0 to 255 columns and rows
/// (fewer than the grid's least are taken as the least), the cursor anywhere
/// from 0 to 255 (kept inside the grid).
TextScreen takeOverDisplay(FuzzInput& input, Display& display) {
  // The four bytes are drawn in separate statements because C++ leaves the order of evaluating
  // call arguments open. Drawn inside the call, the same input could give different screens with
  // different compilers.
  const int columns = input.byte();
  const int rows = input.byte();
  const int cursorRow = input.byte();
  const int cursorColumn = input.byte();
  return TextScreen(columns, rows, cursorRow, cursorColumn, &display);
}

/// One screen and the operations the input asks for, each checked at once.
class ScreenRun {
 public:
  // A screen taken over with its cursor in the bottom row still owes a scroll, which is noted
  // before any operation runs. The first state check covers the corrections made to odd sizes and
  // cursor places.
  explicit ScreenRun(FuzzInput& input)
      : input_(input),
        screen_(takeOverDisplay(input, display_)),
        startScrollPending_(screen_.cursorRow() == screen_.rows()) {
    checkState();
  }

  // Picks an operation, keeps the state before it, runs it and checks the result. Each operation
  // draws its own arguments, so the order of the draws decides what an input means.
  void step() {
    const auto operation = static_cast<Operation>(input_.byte() % static_cast<std::uint8_t>(Operation::Count));
    before_ = snapshotOf(screen_);
    // While the start-up scroll is pending, the next console operation makes it
    // first: what that operation did alone cannot be told from the screen.
    const bool checkEffects = !startScrollPending_;
    // Becomes true only when an operation went through that uses up the pending scroll.
    // cursorColumn and writePlainText leave it false.
    bool done = false;
    switch (operation) {
      case Operation::SetScreenSize: done = setScreenSize(checkEffects); break;
      case Operation::SetColours: done = setColours(checkEffects); break;
      case Operation::MoveCursor: done = moveCursor(checkEffects); break;
      case Operation::ClearScreen: done = clearScreen(checkEffects); break;
      case Operation::WriteText: done = writeText(input_.text(input_.byte() % longestText), checkEffects); break;
      case Operation::WriteRun: {
        // Drawn in its own statement so that the length surely comes before the character. Up to
        // 255 characters can fill several rows of a narrow grid.
        const std::size_t length = input_.byte();
        done = writeText(std::string(length, static_cast<char>(input_.byte())), checkEffects);
        break;
      }
      case Operation::CursorColumn: cursorColumn(); break;
      case Operation::WritePlainText: writePlainText(); break;
      case Operation::Count: break;
    }
    // Once cleared, the flag stays false for the rest of the run, and every later step checks
    // exact effects.
    if (done) startScrollPending_ = false;
    checkState();
  }

 private:
  /// Calls the operation; a failure must be run-time error 5 of that operation
  /// and must come exactly when an argument is invalid; a failed call changes nothing.
  template <typename Call>
  bool attempt(Call call, FailingOperation where, bool valid) {
    // The caller works out validity from before_ and the arguments alone, so the screen's own
    // verdict is tested against a second one. Any exception other than RuntimeError passes
    // through.
    bool succeeded = true;
    try {
      call();
    } catch (const RuntimeError& error) {
      require(error.runtimeErrorNumber() == 5 && error.failingOperation() == where,
              "an invalid argument is run-time error 5 of the operation");
      succeeded = false;
    }
    require(succeeded == valid, succeeded ? "an invalid argument is refused" : "valid arguments are accepted");
    // Holds while the start-up scroll is pending too: a refused call must not make it.
    if (!succeeded) require(snapshotOf(screen_) == before_, "a failed call changes nothing");
    return succeeded;
  }

  bool setScreenSize(bool checkEffects) {
    const std::int16_t width = countArgument(input_);
    const std::int16_t height = countArgument(input_);
    display_.accepts = (input_.byte() & 1U) == 0U;
    display_.asked.reset();
    const auto inRange = [](int count) { return count == -1 || (count >= 0 && count <= largestCount); };
    // The prediction works with resolved counts: -1 stands for the count that the grid had before
    // the call.
    const int columns = width == -1 ? before_.columns : width;
    const int rows = height == -1 ? before_.rows : height;
    // Asking for the present size must succeed even when the display would refuse, because nothing
    // has to be provided.
    const bool same = columns == before_.columns && rows == before_.rows;
    const bool obtainable = columns >= 1 && rows >= fewestRows && display_.accepts;
    // The range test uses the raw arguments, the rest the resolved counts. A width of 0 is in
    // range but cannot be obtained, so it is an error like 256.
    const bool valid = inRange(width) && inRange(height) && (same || obtainable);
    const bool done = attempt([&] { screen_.setScreenSize(width, height); }, FailingOperation::SetScreenSize, valid);
    // Checked after refused calls as well. Arguments that are invalid in themselves must be turned
    // down before the display hears of them.
    require(!display_.asked || (!same && display_.asked == std::pair(columns, rows) && inRange(width) &&
                                inRange(height) && columns >= 1 && rows >= fewestRows),
            "the display is asked only for a new size that a grid can have");
    if (!done || !checkEffects) return done;
    const ScreenSnapshot after = snapshotOf(screen_);
    if (same) {
      require(after == before_, "setting the size the grid has changes nothing");
      return done;
    }
    require(after.columns == columns && after.rows == rows, "the grid takes the new size");
    // Stops before the bottom row, which has a rule of its own: it takes the current colours, not
    // light grey.
    for (int row = 1; row < rows; ++row) require(rowIs(after, row, blankLightGrey), "a new grid is blank light grey");
    require(rowIs(after, rows, Cell{' ', attributeOf(after.foreground, after.background)}),
            "the bottom row of a new grid is blank in the current colours");
    require(after.cursorRow == 1 && after.cursorPosition == 1, "a new grid has the cursor at row 1, column 1");
    require(after.cursorVisible == before_.cursorVisible && after.foreground == before_.foreground &&
                after.background == before_.background,
            "a new size keeps the colours and the cursor's visibility");
    return done;
  }

  bool setColours(bool checkEffects) {
    const ValueOrCurrent foreground = optionalArgument(input_);
    const ValueOrCurrent background = optionalArgument(input_);
    // The first condition tests presence, not value: foreground 0 alone is valid, but a call with
    // both arguments absent is an error.
    const bool valid = (foreground || background) && absentOrWithin(foreground, 0, largestForeground) &&
                       absentOrWithin(background, 0, largestBackground);
    const bool done = attempt([&] { screen_.setColours(foreground, background); }, FailingOperation::SetColours, valid);
    if (!done || !checkEffects) return done;
    // Starting from the full earlier state makes the comparison catch changes to cells and cursor
    // as well.
    ScreenSnapshot expected = before_;
    expected.foreground = foreground.value_or(before_.foreground);
    expected.background = background.value_or(before_.background);
    require(snapshotOf(screen_) == expected, "setColours sets the given colours and changes nothing else");
    return done;
  }

  bool moveCursor(bool checkEffects) {
    const ValueOrCurrent row = optionalArgument(input_);
    const ValueOrCurrent column = optionalArgument(input_);
    const ValueOrCurrent visible = optionalArgument(input_);
    // Unlike setColours, a call with all arguments absent is valid. A given column ends at the
    // last one; the place past it cannot be asked for.
    const bool valid = absentOrWithin(row, 1, before_.rows) && absentOrWithin(column, 1, before_.columns) &&
                       absentOrWithin(visible, 0, 1);
    const bool done = attempt([&] { screen_.moveCursor(row, column, visible); }, FailingOperation::MoveCursor, valid);
    if (!done || !checkEffects) return done;
    ScreenSnapshot expected = before_;
    expected.cursorRow = row.value_or(before_.cursorRow);
    // Without a column argument, a cursor past the last column has to stay there.
    expected.cursorPosition = column.value_or(before_.cursorPosition);
    expected.cursorVisible = visible ? *visible == 1 : before_.cursorVisible;
    require(snapshotOf(screen_) == expected, "moveCursor moves the cursor and changes nothing else");
    return done;
  }

  bool clearScreen(bool checkEffects) {
    // There is no argument to refuse, so the call does not go through attempt and an exception
    // would end the run.
    screen_.clearScreen();
    if (!checkEffects) return true;
    ScreenSnapshot expected = before_;
    // Covers the bottom row too, which text written above it leaves alone.
    expected.cells.assign(expected.cells.size(), Cell{' ', attributeOf(before_.foreground, before_.background)});
    expected.cursorRow = 1;
    expected.cursorPosition = 1;
    require(snapshotOf(screen_) == expected, "clearScreen blanks every cell in the current colours");
    return true;
  }

  // Some properties must survive any text. The exact result is predicted only for a text without
  // control characters that is no longer than a row; it lands in the current row, the next row or
  // a scrolled window.
  bool writeText(std::string_view text, bool checkEffects) {
    screen_.writeText(text);
    // An empty text does not use up the pending scroll, so it must not clear the flag.
    if (!checkEffects) return !text.empty();
    const ScreenSnapshot after = snapshotOf(screen_);
    require(after.columns == before_.columns && after.rows == before_.rows && after.foreground == before_.foreground &&
                after.background == before_.background && after.cursorVisible == before_.cursorVisible,
            "writeText keeps the size, the colours and the cursor's visibility", [&] { return printable(text); });
    const int bottom = before_.rows;
    // A text with a form feed is exempt, as is one that starts in the bottom row.
    if (before_.cursorRow != bottom && text.find('\x0C') == std::string_view::npos) {
      require(rowsEqual(before_, bottom, after, bottom), "writing above the bottom row never changes it",
              [&] { return printable(text); });
    }
    // A text longer than a row would spread over several rows, which the three cases below do not
    // cover.
    if (text.empty() || !withoutControlCharacters(text) || static_cast<int>(text.size()) > before_.columns) {
      return !text.empty();
    }
    const auto length = static_cast<int>(text.size());
    const std::uint8_t attribute = attributeOf(before_.foreground, before_.background);
    // At column 78 of 80 there are 3 free cells; past the last column there are none.
    const int freeCells = before_.cursorPosition > before_.columns ? 0 : before_.columns - before_.cursorPosition + 1;
    if (length <= freeCells) {
      // A text that fills the row exactly leaves the cursor past the end: 3 characters from column
      // 78 of 80 give position 81, with no move to the next row yet.
      require(writtenInPlace(before_, after, before_.cursorRow, before_.cursorPosition, text, attribute) &&
                  after.cursorRow == before_.cursorRow && after.cursorPosition == before_.cursorPosition + length,
              "a text that fits the rest of the row is written there", [&] { return printable(text); });
    } else if (before_.cursorRow < bottom - 1) {
      // The text moves down as a whole instead of being split; as it is no longer than a row, it
      // fits there.
      require(writtenInPlace(before_, after, before_.cursorRow + 1, 1, text, attribute) &&
                  after.cursorRow == before_.cursorRow + 1 && after.cursorPosition == length + 1,
              "a text that does not fit the rest of the row starts the next row", [&] { return printable(text); });
    } else {
      // From the last row of the text window or the bottom row the next row is
      // the text window's last row, after one scroll.
      ScreenSnapshot scrolled = before_;
      // With 25 rows, rows 1 to 23 take over rows 2 to 24, row 24 becomes blank and row 25 stays.
      // With 2 rows the loop does not run and row 1 is only blanked.
      for (int row = 1; row < bottom - 1; ++row) {
        for (int column = 1; column <= before_.columns; ++column) {
          scrolled.cells[static_cast<std::size_t>((row - 1) * before_.columns + column - 1)] =
              before_.cell(row + 1, column);
        }
      }
      for (int column = 1; column <= before_.columns; ++column) {
        // Row bottom - 1 counted from 0 is bottom - 2. The new row takes the current colours.
        scrolled.cells[static_cast<std::size_t>((bottom - 2) * before_.columns + column - 1)] = Cell{' ', attribute};
      }
      require(writtenInPlace(scrolled, after, bottom - 1, 1, text, attribute) && after.cursorRow == bottom - 1 &&
                  after.cursorPosition == length + 1,
              "a text that does not fit at the text window's end scrolls it and starts its last row",
              [&] { return printable(text); });
    }
    return true;
  }

  void cursorColumn() {
    const int column = screen_.cursorColumn();
    // Past the last column the next character would start a row, so column 1 is reported while the
    // cursor itself stays put.
    require(column == (before_.cursorPosition > before_.columns ? 1 : before_.cursorPosition),
            "cursorColumn is the cursor's column, or 1 past the last column");
    require(snapshotOf(screen_) == before_, "cursorColumn changes nothing");
  }

  void writePlainText() {
    // Where the text lands is not predicted; beyond the properties below, only checkState limits
    // the result.
    screen_.writePlainText(input_.text(input_.byte() % longestText));
    const ScreenSnapshot after = snapshotOf(screen_);
    require(after.columns == before_.columns && after.rows == before_.rows && after.foreground == before_.foreground &&
                after.background == before_.background && after.cursorVisible == before_.cursorVisible,
            "plain text keeps the size, the colours and the cursor's visibility");
  }

  /// What must hold after every call, successful or not.
  void checkState() const {
    const int columns = screen_.columns();
    const int rows = screen_.rows();
    require(columns >= 1 && columns <= largestCount && rows >= fewestRows && rows <= largestCount,
            "the grid has 1 to 255 columns and 2 to 255 rows");
    require(screen_.cursorRow() >= 1 && screen_.cursorRow() <= rows, "the cursor row lies on the grid");
    // One more than the last column is a regular state: the row is full and the move to the next
    // is still to come.
    require(screen_.cursorColumnOrPastEnd() >= 1 && screen_.cursorColumnOrPastEnd() <= columns + 1,
            "the cursor column is 1 to columns + 1");
    require(screen_.foreground() >= 0 && screen_.foreground() <= largestForeground && screen_.background() >= 0 &&
                screen_.background() <= largestBackground,
            "the colours stay in their ranges");
    // Compares the screen's attribute with the formula that the checks use for expected cells, so
    // both must agree on blink and the modulo rules.
    require(screen_.attribute() == attributeOf(screen_.foreground(), screen_.background()),
            "the attribute follows from the colours");
  }

  // Not owned: the input must outlive the run.
  FuzzInput& input_;
  // Has to be declared before screen_, which is built with its address; members are constructed in
  // this order and destroyed in reverse.
  FuzzDisplay display_;
  TextScreen screen_;
  bool startScrollPending_;
  // Taken afresh at the start of each step, and the base of every expected state in it.
  ScreenSnapshot before_;
};

}  // namespace

// The first four draws make the screen, the rest drive the steps. Each step draws at least its
// operation byte, which brings the loop to its end.
void checkTextScreen(FuzzBytes bytes) {
  FuzzInput input(bytes);
  ScreenRun run(input);
  while (!input.empty()) run.step();
}

}  // namespace zelkamo::fuzzing
