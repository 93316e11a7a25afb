#pragma once
// A terminal emulator (libvterm) that is fed a program's output and is then
// read back cell by cell, with the cursor and the modes the program set.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "testkit/harness/screen_cell.hpp"

struct VTerm;
struct VTermScreen;
struct VTermState;

namespace zelkamo::testing {

/// Which way the mouse wheel turns.
enum class WheelTurn { Up, Down };

/// A UTF-8 terminal with an alternate screen; rows and columns count from 1.
class TerminalEmulator {
 public:
  /// Receives what the terminal itself sends, e.g. the answers to queries.
  using ReplySink = std::function<void(std::string_view)>;

  /// An empty terminal of the given size whose answers go to `reply`.
  TerminalEmulator(int rows, int columns, ReplySink reply);
  ~TerminalEmulator();
  TerminalEmulator(const TerminalEmulator&) = delete;
  TerminalEmulator& operator=(const TerminalEmulator&) = delete;

  /// Interprets bytes written by the program, in whatever pieces they were read.
  void feed(std::string_view bytes);
  /// Changes the size, keeping what fits.
  void resize(int rows, int columns);

  int rows() const;     ///< current number of rows
  int columns() const;  ///< current number of columns
  /// The cell at row and column; throws std::out_of_range outside the screen.
  ScreenCell cell(int row, int column) const;
  /// The row as UTF-8, empty cells as blanks; the right half of a wide character adds nothing.
  std::string rowText(int row) const;
  int cursorRow() const { return cursorRow_; }        ///< from 1
  int cursorColumn() const { return cursorColumn_; }  ///< from 1
  bool cursorVisible() const { return cursorVisible_; }
  bool alternateScreen() const { return alternateScreen_; }
  /// Whether the program has mouse reporting on (any of clicks, drags, motion).
  bool mouseReporting() const { return mouseReporting_; }

  /// A press and release of the left button on the cell at row and column,
  /// reported to the program through the reply sink in the encoding that its
  /// mouse modes ask for; nothing while it has reporting off.
  void click(int row, int column);
  /// One step of the mouse wheel on the cell at row and column, reported likewise.
  void turnWheel(WheelTurn turn, int row, int column);

 private:
  struct Callbacks;
  struct VTermDeleter {
    void operator()(VTerm* terminal) const;
  };

  void checkPosition(int row, int column) const;

  std::unique_ptr<VTerm, VTermDeleter> terminal_;
  VTermScreen* screen_ = nullptr;
  VTermState* state_ = nullptr;
  ReplySink reply_;
  std::string unfinishedCharacter_;  ///< the first bytes of a UTF-8 character whose rest has not been read yet
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool cursorVisible_ = true;
  bool alternateScreen_ = false;
  bool mouseReporting_ = false;
};

}  // namespace zelkamo::testing
