#pragma once
// A real program in a pseudo-terminal, its output fed into a terminal emulator
// (libvterm), so that end-to-end tests type keys and read back cells, colours,
// the cursor and the terminal's modes as a user's terminal would show them.

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelkamo::testing {

/// One cell as the emulator shows it.
struct ScreenCell {
  std::string text;        ///< the cell's character as UTF-8 ("" for an empty cell)
  int foreground = -1;     ///< palette index 0..255, or -1 for the default colour
  int background = -1;     ///< palette index 0..255, or -1 for the default colour
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

class PtyTerminal {
 public:
  struct Options {
    int columns = 80;
    int rows = 50;
    std::string term = "xterm-256color";          ///< TERM for the child; empty: TERM unset
    std::vector<std::string> environment;         ///< extra "NAME=value" entries
    bool honourResizeRequests = true;             ///< act on "ESC [ 8 ; rows ; columns t"
    std::optional<std::string> standardOutput;    ///< redirect the child's stdout to this file
    std::optional<std::string> standardInput;     ///< redirect the child's stdin from this file
  };

  /// Starts argv[0] with the arguments in a new pseudo-terminal of the given size.
  PtyTerminal(std::vector<std::string> argv, Options options);
  explicit PtyTerminal(std::vector<std::string> argv) : PtyTerminal(std::move(argv), Options{}) {}
  /// Kills the child if it still runs.
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  /// Types bytes into the terminal.
  void send(std::string_view bytes);
  /// Feeds the child's output into the emulator until `condition` holds or the time is up.
  bool waitUntil(const std::function<bool(const PtyTerminal&)>& condition,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5));
  /// Waits until the UTF-8 text stands somewhere on the screen.
  bool waitForText(std::string_view utf8, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  /// Feeds output until nothing has arrived for `quiet`.
  void settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(100));

  /// Row `row` (from 1) as UTF-8, empty cells as blanks, trailing blanks kept.
  std::string rowText(int row) const;
  /// The cell at row and column, both from 1.
  ScreenCell cell(int row, int column) const;
  int cursorRow() const;     ///< from 1
  int cursorColumn() const;  ///< from 1
  bool cursorVisible() const;
  bool alternateScreen() const;
  int columns() const;
  int rows() const;

  /// The terminal's modes as the child has set them (read through the master side).
  termios modes() const;
  /// Changes the window size, as a user dragging the window would (SIGWINCH follows).
  void resize(int columns, int rows);
  /// Sends a signal to the child.
  void signal(int signalNumber);
  /// Closes the master side, as closing the terminal window does.
  void closeTerminal();
  /// Waits for the child to end: its exit code, 128 + the signal number when a
  /// signal ended it, or nullopt when it still runs after `timeout`. Output
  /// written until then is fed into the emulator.
  std::optional<int> waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(5));
  pid_t pid() const;
  /// All bytes the child has written to the terminal so far.
  const std::string& output() const;

 private:
  struct State;
  State* state_;
};

}  // namespace zelkamo::testing
