#include "console/terminal/curses_terminal.hpp"

#include <curses.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

#include "console/terminal/terminal_check.hpp"
#include "console/terminal/terminal_rescue.hpp"
#include "runtime/io/descriptor_io.hpp"

namespace zelkamo {
namespace {

/// A stream of its own over a duplicate of `fd`, so closing it leaves `fd` open.
std::FILE* streamOver(int fd, const char* mode) {
  const int duplicate = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (duplicate < 0) return nullptr;
  std::FILE* stream = ::fdopen(duplicate, mode);
  if (stream == nullptr) ::close(duplicate);
  return stream;
}

void closeStream(std::FILE*& stream) {
  if (stream != nullptr) std::fclose(stream);
  stream = nullptr;
}

/// Reporting, SGR reports and alternate scrolling off.
constexpr std::string_view pointerModesOffBytes = "\x1b[?1006l\x1b[?1000l\x1b[?1007l";

/// The xterm window-size request "ESC [ 8 ; rows ; columns t".
std::string windowSizeRequest(TerminalSize size) {
  return "\x1b[8;" + std::to_string(size.rows) + ";" + std::to_string(size.columns) + "t";
}

}  // namespace

std::string sizeText(TerminalSize size) { return std::to_string(size.columns) + " x " + std::to_string(size.rows); }

CursesTerminal::CursesTerminal(int fd, KeyInput keys) : fd_(fd), keys_(keys) {
  if (auto problem = terminalSetupProblem(fd_)) throw TerminalSetupFailure(*problem);
  if (::tcgetattr(fd_, &foundModes_) != 0) throw TerminalSetupFailure("Terminaleinstellungen nicht lesbar");
  leaveBytes_ = leavingBytes(fd_);
  // Armed with its bytes before curses starts: curses finds the signals taken
  // and installs no handlers of its own, and a signal during its first output
  // still leaves the program's screen.
  armRescue();
  output_ = streamOver(fd_, "w");
  input_ = streamOver(fd_, "r");
  // The window's real size counts, not LINES and COLUMNS left in the environment.
  use_tioctl(TRUE);
  if (output_ != nullptr && input_ != nullptr) screen_ = newterm(nullptr, output_, input_);
  if (screen_ == nullptr) {
    disarmTerminalRescue();
    closeStream(output_);
    closeStream(input_);
    throw TerminalSetupFailure("Terminal kann nicht eingerichtet werden");
  }
  set_term(screen_);
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // keys are read and decoded by the program itself
  curs_set(0);
  if (has_colors()) start_color();
  applyKeyModes();
}

CursesTerminal::~CursesTerminal() { restore(); }

void CursesTerminal::applyKeyModes() {
  // What raw() leaves to chance: every byte as typed, 8 bits wide, one at a time;
  // Ctrl+S is a character, not flow control. Where the program reads its keys
  // here, Ctrl+C, Ctrl+Z and Ctrl+\ are characters too; where they come from
  // elsewhere, nothing here reads them, and they keep the meaning they had.
  termios modes{};
  if (::tcgetattr(fd_, &modes) == 0) {
    modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    if (keys_ == KeyInput::FromElsewhere) modes.c_lflag |= foundModes_.c_lflag & ISIG;
    modes.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    modes.c_cflag |= CS8;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    ::tcsetattr(fd_, TCSADRAIN, &modes);
  }
  // Curses puts these modes back whenever it resumes.
  def_prog_mode();
}

void CursesTerminal::armRescue() {
  armTerminalRescue(fd_, foundModes_);
  const std::string pointerOff = keys_ == KeyInput::FromTerminal ? std::string(pointerModesOffBytes) : std::string();
  setTerminalRescueBytes(pointerOff + leaveBytes_);
}

TerminalSize CursesTerminal::windowSize() const {
  winsize size{};
  if (::ioctl(fd_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return cursesSize();
  return {size.ws_col, size.ws_row};
}

TerminalSize CursesTerminal::cursesSize() const { return {COLS, LINES}; }

void CursesTerminal::adoptWindowSize() {
  const TerminalSize window = windowSize();
  const TerminalSize size{std::min(window.columns, largestCursesSize.columns),
                          std::min(window.rows, largestCursesSize.rows)};
  // Where curses cannot take the size, the display draws for the size curses reports.
  if (size != cursesSize()) resize_term(size.rows, size.columns);
}

void CursesTerminal::requestWindowSize(TerminalSize size) {
  if (!foundSize_) foundSize_ = windowSize();
  requestedSize_ = size;
  setTerminalRescueSizeBack(windowSizeRequest(*foundSize_), static_cast<unsigned short>(size.columns),
                            static_cast<unsigned short>(size.rows));
  sendDirect(windowSizeRequest(size));
}

void CursesTerminal::setPointerModes(PointerModes modes) {
  if (keys_ != KeyInput::FromTerminal || mouseLeftToTerminal_ || modes == pointerModes_) return;
  std::string bytes;
  if (modes.reporting != pointerModes_.reporting)
    bytes += modes.reporting ? "\x1b[?1000h\x1b[?1006h" : "\x1b[?1006l\x1b[?1000l";
  if (modes.alternateScroll != pointerModes_.alternateScroll)
    bytes += modes.alternateScroll ? "\x1b[?1007h" : "\x1b[?1007l";
  pointerModes_ = modes;
  sendDirect(bytes);
}

void CursesTerminal::pointerModesOff() {
  if (pointerModes_ == PointerModes{}) return;
  pointerModes_ = {};
  writeAll(fd_, pointerModesOffBytes);
}

void CursesTerminal::bell() { beep(); }

void CursesTerminal::sendDirect(std::string_view bytes) {
  // Curses writes its buffer out at the end of every update, so nothing of it is pending here.
  writeAll(fd_, bytes);
}

void CursesTerminal::suspend() {
  endwin();
  pointerModesOff();
  ::tcsetattr(fd_, TCSADRAIN, &foundModes_);
}

void CursesTerminal::resume() {
  // The next update takes the program's screen again; the modes are back at once.
  reset_prog_mode();
}

void CursesTerminal::restore() {
  if (restored_) return;
  restored_ = true;
  if (capabilityBytes("rmcup").empty()) {
    // Without an alternate screen the program's last screen would stay behind:
    // leave the terminal blank, light grey on black, with the cursor at the top
    // left. Pair 0 is light grey on black again where a window larger than the
    // grid has made it the terminal's own colours.
    short foreground = COLOR_WHITE;
    short background = COLOR_BLACK;
    if (has_colors() && pair_content(0, &foreground, &background) == OK &&
        (foreground != COLOR_WHITE || background != COLOR_BLACK)) {
      assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    }
    wattrset(stdscr, A_NORMAL);
    wbkgdset(stdscr, ' ');
    clear();
    refresh();
  }
  endwin();
  pointerModesOff();
  // A window that the user has resized since keeps the user's size.
  if (foundSize_ && windowSize() == requestedSize_) writeAll(fd_, windowSizeRequest(*foundSize_));
  ::tcsetattr(fd_, TCSADRAIN, &foundModes_);
  disarmTerminalRescue();
  delscreen(screen_);
  screen_ = nullptr;
  closeStream(output_);
  closeStream(input_);
}

}  // namespace zelkamo
