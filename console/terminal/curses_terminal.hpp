#pragma once
// The terminal under curses: taken over in key mode at start, handed back to
// the shell for a stop, and put back as it was found at the end or on a deadly signal.

#include <termios.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/terminal/terminal_size.hpp"
#include "console/terminal/window_size_request.hpp"

struct screen;

namespace zelkamo {

class UserCharset;

/// The terminal's mouse modes that the program sets.
struct PointerModes {
  bool reporting = false;        ///< clicks and the wheel reported as SGR mouse events
  bool alternateScroll = false;  ///< on the alternate screen, the wheel sent as Up and Down keys
  friend bool operator==(const PointerModes&, const PointerModes&) = default;
};

/// Why the terminal cannot be set up; what() says what is missing.
class TerminalSetupFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where the program's keys come from, which decides what the terminal's signal keys do.
enum class KeyInput {
  FromTerminal,   ///< typed at the terminal: Ctrl+C, Ctrl+Z and Ctrl+\ are ordinary keys
  FromElsewhere,  ///< a file or a pipe: the terminal's signal keys keep their meaning
};

/// Curses on one terminal, from start to the restore. While it is set up, every
/// signal that ends the process by default (a request to end, a crash) puts
/// the terminal back before it takes its course; so only one may exist at a time.
class CursesTerminal {
 public:
  /// Sets curses up on the terminal `fd` (not owned): its own screen (the
  /// alternate screen where the terminal has one), raw keys with no echo, no
  /// line editing and no flow-control keys, signal keys as `keys` wants them,
  /// the cursor hidden (the painter starts colours). Throws TerminalSetupFailure
  /// with the reason (TERM in it read in `charset`), leaving the terminal
  /// untouched, when the terminal type cannot show the screen.
  CursesTerminal(int fd, KeyInput keys, const UserCharset& charset);
  /// Restores the terminal if that has not been done yet.
  ~CursesTerminal();
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  /// The window's size, as the kernel had it at the start or at the last adoptWindowSize.
  TerminalSize windowSize() const { return window_; }
  /// The size curses draws for: the window's, at most largestCursesSize, or
  /// the size curses kept where it could not take that one.
  TerminalSize cursesSize() const { return drawn_; }
  /// Reads the window's size anew (after SIGWINCH) and makes curses draw for it.
  void adoptWindowSize();

  /// Asks the window to take `size`. The size it had before the first request
  /// is asked for again at the restore, if the window still has the size that
  /// the request gave it (see WindowSizeRequest).
  void requestWindowSize(TerminalSize size);
  /// Sets the mouse modes, where the keys are read from this terminal; off at
  /// a stop and at the restore, the deadly signals included.
  void setPointerModes(PointerModes modes);
  /// Leaves the mouse to the terminal for the rest of the run: setPointerModes sets no mode.
  void leaveMouseToTerminal() noexcept { mouseLeftToTerminal_ = true; }
  /// Sounds the terminal's bell.
  void bell();
  /// Makes curses forget what the terminal shows, so that its next update sends every cell.
  void forgetShownScreen();

  /// Hands the terminal back in the state found at start, for a stop.
  void suspend();
  /// Takes the terminal into key mode again (after a stop, or after anyone may have changed its modes).
  void resume();

  /// Puts the terminal back as found: attributes reset, cursor shown, the
  /// shell's screen and modes back, the window's first size asked for. Later calls do nothing.
  void restore();

 private:
  void applyKeyModes();
  /// Arms the terminal rescue with the bytes that leave the program's screen
  /// (armRescueBytes), before curses writes anything.
  void armRescue();
  /// Gives the rescue the bytes it writes: the mouse modes off where they are
  /// on, then `leaveBytes_`; again whenever the modes change.
  void armRescueBytes();
  /// Writes the bytes that turn the mouse modes off, if any is on.
  void pointerModesOff();
  /// Writes bytes after what curses has sent.
  void sendDirect(std::string_view bytes);
  /// Sets curses up for window_, at most largestCursesSize; null where it cannot be.
  ::screen* startCurses();
  /// Makes curses draw for window_, at most largestCursesSize.
  void fitCurses();
  /// The restore's phases: the screen left blank where the terminal has no
  /// screen of its own, the window's first size asked for, curses let go.
  void leaveBlankScreen();
  void giveSizeBack();
  void releaseCurses();
  /// Lets a deadly signal ask for the found size while the window has the size the request gave it.
  void armRescueSizeBack();

  int fd_;
  KeyInput keys_;
  termios foundModes_{};
  std::FILE* output_ = nullptr;
  std::FILE* input_ = nullptr;
  ::screen* screen_ = nullptr;
  TerminalSize window_;  ///< the window's size: read at the start and at each adoptWindowSize only
  TerminalSize drawn_;   ///< the size curses has
  WindowSizeRequest sizeRequest_;
  std::string leaveBytes_;  ///< attributes reset, the program's screen left, cursor shown
  PointerModes pointerModes_;
  bool mouseLeftToTerminal_ = false;
  bool restored_ = false;
};

}  // namespace zelkamo
