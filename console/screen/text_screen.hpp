#pragma once
// The text screen: a grid of code page 850 character cells with colours and one
// cursor, and the six operations the dialogue draws with. The model is the truth;
// a Display behind it (the terminal, or nothing) only shows it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelkamo {

/// The largest value that a console argument may have (one byte), and so the
/// most columns or rows that the grid can have.
inline constexpr int largestGridCount = 255;

/// One character cell: a code page 850 byte and its colour byte
/// (bit 7 blink, bits 6 to 4 background, bits 3 to 0 foreground).
struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 7;
  friend bool operator==(const Cell&, const Cell&) = default;
};

/// What stands behind the model and shows it. The model calls it only for what
/// it cannot decide alone; the cells are read back by the display itself.
class Display {
 public:
  virtual ~Display() = default;
  /// Whether the display can show a grid of this size now; may ask the terminal
  /// to change its size and wait briefly for it.
  virtual bool provideSize(int columns, int rows) = 0;
  /// Sounds the bell (character 7).
  virtual void bell() = 0;
};

/// Cells of one row that a pointer can choose: a click on one of them types
/// `keys`, as if they were typed at the keyboard.
struct ChoiceSpot {
  int row = 0;
  int firstColumn = 0;
  int lastColumn = 0;
  std::string keys;
};

/// An optional small-integer argument of a screen operation: a value, or none,
/// which keeps the current one.
using ValueOrCurrent = std::optional<std::int16_t>;

class TextScreen {
 public:
  /// Takes over a display of `columns` by `rows` cells, blank, light grey on black,
  /// with the cursor where the previous user left it. Without a display, every
  /// size from 1 by 2 to 255 by 255 can be had. A smaller display is taken as
  /// 1 by 2 and the cursor is kept inside the grid.
  explicit TextScreen(int columns = 80, int rows = 25, int cursorRow = 1, int cursorColumn = 1,
                      Display* display = nullptr);

  /// Sets the grid size; nothing at all when it has that size already.
  void setScreenSize(std::int16_t width, std::int16_t height);
  /// Sets the current colours for later writes, clears and scrolls.
  void setColours(ValueOrCurrent foreground, ValueOrCurrent background = std::nullopt);
  /// Moves the cursor; a present `visible` shows (1) or hides (0) it.
  void moveCursor(ValueOrCurrent row, ValueOrCurrent column = std::nullopt, ValueOrCurrent visible = std::nullopt);
  /// Blanks every cell in the current colours; cursor to row 1, column 1.
  void clearScreen();
  /// Writes a text at the cursor as one item, with no line end after it.
  void writeText(std::string_view text);
  /// The cursor column, or 1 when the cursor stands past the last column.
  std::int16_t cursorColumn() const;

  /// Writes plain console text as the run-time report does: each character takes
  /// the colours its cell already has, CR and LF move as a teletype, and a line
  /// feed on the last row scrolls all rows, the bottom row included.
  void writePlainText(std::string_view text);

  /// Marks cells as a choice for a pointer; the marks last until the next
  /// clearScreen or change of size. They change no cell and nothing shown.
  void markChoice(ChoiceSpot spot) { choices_.push_back(std::move(spot)); }
  /// The keys of the choice at row and column, or null where there is none.
  const std::string* choiceKeysAt(int row, int column) const;
  /// Whether any cell is marked as a choice.
  bool hasChoices() const { return !choices_.empty(); }

  // Reading the model back (for the display and for tests).
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  /// The cell at row and column, both numbered from 1.
  const Cell& cell(int row, int column) const;
  /// The characters of one row, as code page 850 bytes.
  std::string rowText(int row) const;
  int cursorRow() const { return cursorRow_; }
  /// The cursor column as held: 1 to `columns`, or `columns` + 1 when past the last column.
  int cursorColumnOrPastEnd() const { return cursorColumn_; }
  bool cursorVisible() const { return cursorVisible_; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }
  /// The colour byte that writes, clears and scrolls give cells now.
  std::uint8_t attribute() const;
  /// Grows with every change of a cell, the cursor or the size; a display
  /// compares it to know whether it has to show anything.
  std::uint64_t changeCount() const { return changeCount_; }
  /// Grows with every clearScreen and change of size: a display knows a new screen by it.
  std::uint64_t clearCount() const { return clearCount_; }

 private:
  // Cursor motion and scrolling shared by writeText and its control characters.
  void lineEnd();
  void scrollTextWindow();
  void putCharacter(std::uint8_t character);
  void actOnControl(std::uint8_t character);
  void tabulate();
  void moveRight();
  void moveLeft();
  void moveVertically(int step);
  // The teletype motion of writePlainText.
  void plainLineFeed();
  // Grid helpers.
  void resizeGrid(int columns, int rows);
  void blankRows(int firstRow, int lastRow, std::uint8_t attribute);
  void moveRowsUp(int firstRow, int lastRow, std::uint8_t blankAttribute);
  int lastTextWindowRow() const { return rows_ - 1; }
  bool inTextWindow(int row) const { return row >= 1 && row <= lastTextWindowRow(); }
  bool pastLastColumn() const { return cursorColumn_ > columns_; }
  /// Applies the start-up scroll once, at the first console operation that is carried out.
  void beforeOperation();
  void changed() { ++changeCount_; }
  Cell& at(int row, int column);

  Display* display_;
  int columns_;
  int rows_;
  std::vector<Cell> cells_;
  int cursorRow_;
  int cursorColumn_;
  bool cursorVisible_ = false;
  int foreground_ = 7;
  int background_ = 0;
  bool scrollPendingAtStart_;
  std::vector<ChoiceSpot> choices_;
  std::uint64_t changeCount_ = 0;
  std::uint64_t clearCount_ = 0;
};

}  // namespace zelkamo
