#pragma once
// A real program in a pseudo-terminal, its output fed into a terminal emulator
// (libvterm), so that end-to-end tests and the benchmark type keys and read
// back cells, colours, the cursor and the terminal's modes as a user's
// terminal would show them.

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "testkit/harness/screen_cell.hpp"
#include "testkit/harness/terminal_emulator.hpp"

namespace zelkamo::testing {

class PtyTerminal {
 public:
  struct Options {
    int columns = 80;
    int rows = 50;
    std::string term = "xterm-256color";  ///< TERM for the child; empty: TERM unset
    /// Extra "NAME=value" entries, applied last (they override TERM, LANG and
    /// LC_ALL=C.UTF-8); a bare "NAME" removes NAME. LINES and COLUMNS are
    /// removed from the inherited environment unless set here.
    std::vector<std::string> environment;
    bool honourResizeRequests = true;  ///< act on "ESC [ 8 ; rows ; columns t"
    /// The largest window a request gets, as on a screen too small for the
    /// size asked for (0: no limit).
    int largestColumns = 0;
    int largestRows = 0;
    /// The size the child's terminal has at start where the emulator cannot
    /// have it, for windows too large to emulate (up to 65535 by 65535; 0: the
    /// emulator's). SIGWINCH does not follow.
    int startColumnsWithoutEmulator = 0;
    int startRowsWithoutEmulator = 0;
    std::optional<std::string> standardOutput;  ///< redirect the child's stdout to this file
    std::optional<std::string> standardInput;   ///< redirect the child's stdin from this file
  };

  /// Starts argv[0] (searched in PATH) with the arguments in a new pseudo-terminal
  /// of the given size. Throws std::system_error when it cannot be started.
  PtyTerminal(std::vector<std::string> argv, Options options);
  explicit PtyTerminal(std::vector<std::string> argv) : PtyTerminal(std::move(argv), Options{}) {}
  /// Kills the child if it still runs.
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  /// Types bytes into the terminal; throws std::runtime_error when the child
  /// takes none of them for 5 seconds.
  void send(std::string_view bytes);
  /// Clicks the left button on the cell at row and column (from 1), as the
  /// terminal reports it in the child's mouse modes: nothing while reporting
  /// is off, and in the encoding that the child asked for. Throws as send.
  void click(int row, int column);
  /// Turns the mouse wheel one step on the cell at row and column, reported likewise.
  void turnWheel(WheelTurn turn, int row, int column);
  /// Feeds the child's output into the emulator until `condition` holds or the
  /// time is up. The condition is checked after each piece of output and at
  /// least every 20 ms; false at once when no more output can come (the
  /// terminal is closed, or no process has it open any more).
  bool waitUntil(const std::function<bool(const PtyTerminal&)>& condition,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5));
  /// Waits until the UTF-8 text stands somewhere on the screen (within one row).
  bool waitForText(std::string_view utf8, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  /// Feeds output until nothing has arrived for `quiet`, or at most for `limit`.
  void settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(100),
              std::chrono::milliseconds limit = std::chrono::seconds(5));

  /// Row `row` (from 1) as UTF-8, empty cells as blanks, trailing blanks kept.
  std::string rowText(int row) const;
  /// Every row as by rowText, each followed by "\n": for failure messages.
  std::string screenText() const;
  /// The cell at row and column, both from 1. A direct (RGB) colour reads as
  /// the nearest of the 16 standard palette entries.
  ScreenCell cell(int row, int column) const;
  int cursorRow() const;     ///< from 1
  int cursorColumn() const;  ///< from 1
  bool cursorVisible() const;
  bool alternateScreen() const;
  /// Whether the child has mouse reporting on.
  bool mouseReporting() const;
  /// Whether the child's last word on DEC private mode `mode` switched it on
  /// (1006: mouse reports in the SGR encoding).
  bool privateModeOn(int mode) const;
  /// Whether the child's last word on alternate scrolling (DECSET 1007, which
  /// the emulator does not know) switched it on.
  bool alternateScrolling() const;
  int columns() const;
  int rows() const;

  /// The terminal's modes as the child has set them (read through the master side).
  termios modes() const;
  /// Changes the window size, as a user dragging the window would (SIGWINCH follows).
  void resize(int columns, int rows);
  /// Gives the child's terminal a size that the emulator does not follow, for
  /// windows too large to emulate (up to 65535 by 65535); SIGWINCH follows.
  void resizeWithoutEmulator(int columns, int rows);
  /// Sends a signal to the child (nothing once it has been reaped).
  void signal(int signalNumber);
  /// Closes the master side, as closing the terminal window does. Output
  /// already waiting is fed into the emulator first.
  void closeTerminal();
  /// Waits for the child to end: its exit code, 128 + the signal number when a
  /// signal ended it, or nullopt when it still runs after `timeout`. Output
  /// written until then is fed into the emulator.
  std::optional<int> waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(5));
  /// As waitForExit, but reads nothing of the child's output meanwhile, as a
  /// terminal that has stopped reading; a later waitForExit reads what is left.
  std::optional<int> waitForExitWithoutReading(std::chrono::milliseconds timeout);
  /// How many bytes of the child's output wait unread on the master side (at
  /// most what its read buffer holds, 4095 on Linux).
  std::size_t unreadOutput() const;
  pid_t pid() const;
  /// All bytes the child has written to the terminal so far.
  const std::string& output() const;

 private:
  /// Writes what waits to be typed (send's bytes, the emulator's reports);
  /// throws as send, naming `operation`.
  void deliverPendingInput(const std::string& operation);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zelkamo::testing
