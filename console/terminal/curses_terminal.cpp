#include "console/terminal/curses_terminal.hpp"

#include <curses.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

#include "console/terminal/size_in_environment.hpp"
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

/// The window's size as the kernel has it; nullopt where it knows none.
std::optional<TerminalSize> kernelWindowSize(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return std::nullopt;
  return TerminalSize{size.ws_col, size.ws_row};
}

/// The size that curses is given for a window: at most largestCursesSize.
TerminalSize boundedForCurses(TerminalSize window) {
  return {std::min(window.columns, largestCursesSize.columns), std::min(window.rows, largestCursesSize.rows)};
}

}  // namespace

CursesTerminal::CursesTerminal(int fd, KeyInput keys, const UserCharset& charset) : fd_(fd), keys_(keys) {
  // The checks load the terminal description only to look at it: no size is
  // needed for that, and none is asked of the kernel.
  use_env(FALSE);
  use_tioctl(FALSE);
  if (auto problem = terminalSetupProblem(fd_, charset)) throw TerminalSetupFailure(*problem);
  if (::tcgetattr(fd_, &foundModes_) != 0) throw TerminalSetupFailure("Terminaleinstellungen nicht lesbar");
  leaveBytes_ = leavingBytes(fd_);
  // Armed with its bytes before curses starts: curses finds the signals taken
  // and installs no handlers of its own, and a signal during its first output
  // still leaves the program's screen.
  armRescue();
  output_ = streamOver(fd_, "w");
  input_ = streamOver(fd_, "r");
  window_ = kernelWindowSize(fd_).value_or(TerminalSize{});
  if (output_ != nullptr && input_ != nullptr) screen_ = startCurses();
  if (screen_ == nullptr) {
    disarmTerminalRescue();
    releaseCurses();
    throw TerminalSetupFailure("Terminal kann nicht eingerichtet werden");
  }
  set_term(screen_);
  drawn_ = {COLS, LINES};
  // Where the kernel knows no size, the one curses found is the window's.
  if (window_ == TerminalSize{}) window_ = drawn_;
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // keys are read and decoded by the program itself
  curs_set(0);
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
  armRescueBytes();
}

void CursesTerminal::armRescueBytes() {
  // The mouse modes are switched off only where they were switched on ("--no-mouse" leaves them alone).
  const bool modesOn = pointerModes_ != PointerModes{};
  setTerminalRescueBytes((modesOn ? std::string(pointerModesOffBytes) : std::string()) + leaveBytes_);
}

::screen* CursesTerminal::startCurses() {
  // Curses takes its first size from LINES and COLUMNS, set for that to the
  // window's as far as curses is given it: a window of far more cells than
  // curses can hold never reaches it. Where the kernel knows no size, curses
  // finds one where it can (LINES and COLUMNS as they are, the description).
  std::optional<SizeInEnvironment> bounded;
  if (window_ != TerminalSize{}) bounded.emplace(boundedForCurses(window_));
  use_env(TRUE);
  return newterm(nullptr, output_, input_);
}

void CursesTerminal::adoptWindowSize() {
  const std::optional<TerminalSize> read = kernelWindowSize(fd_);
  if (read && *read != window_) {
    window_ = *read;
    if (sizeRequest_.windowChanged(window_, WindowSizeRequest::Clock::now())) armRescueSizeBack();
  }
  fitCurses();
}

void CursesTerminal::fitCurses() {
  const TerminalSize bounded = boundedForCurses(window_);
  // Where curses cannot take the size, it keeps its own, and the display draws for that.
  if (bounded != drawn_) resize_term(bounded.rows, bounded.columns);
  drawn_ = {COLS, LINES};
}

void CursesTerminal::requestWindowSize(TerminalSize size) {
  sizeRequest_.asked(size, window_, WindowSizeRequest::Clock::now());
  armRescueSizeBack();
  sendDirect(windowSizeRequest(size));
}

void CursesTerminal::armRescueSizeBack() {
  const std::optional<TerminalSize> found = sizeRequest_.foundSize();
  const std::optional<TerminalSize> given = sizeRequest_.givenSize();
  if (!found || !given) {
    // The request went unanswered: the window's size is the user's.
    setTerminalRescueSizeBack({}, 0, 0);
    return;
  }
  setTerminalRescueSizeBack(windowSizeRequest(*found), static_cast<unsigned short>(given->columns),
                            static_cast<unsigned short>(given->rows));
}

void CursesTerminal::setPointerModes(PointerModes modes) {
  if (keys_ != KeyInput::FromTerminal || mouseLeftToTerminal_ || modes == pointerModes_) return;
  std::string bytes;
  if (modes.reporting != pointerModes_.reporting)
    bytes += modes.reporting ? "\x1b[?1000h\x1b[?1006h" : "\x1b[?1006l\x1b[?1000l";
  if (modes.alternateScroll != pointerModes_.alternateScroll)
    bytes += modes.alternateScroll ? "\x1b[?1007h" : "\x1b[?1007l";
  pointerModes_ = modes;
  armRescueBytes();
  sendDirect(bytes);
}

void CursesTerminal::pointerModesOff() {
  if (pointerModes_ == PointerModes{}) return;
  pointerModes_ = {};
  armRescueBytes();
  writeAll(fd_, pointerModesOffBytes);
}

void CursesTerminal::bell() { beep(); }

void CursesTerminal::forgetShownScreen() { clearok(curscr, TRUE); }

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
  if (capabilityBytes("rmcup").empty()) leaveBlankScreen();
  endwin();
  pointerModesOff();
  giveSizeBack();
  ::tcsetattr(fd_, TCSADRAIN, &foundModes_);
  disarmTerminalRescue();
  releaseCurses();
}

void CursesTerminal::leaveBlankScreen() {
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

void CursesTerminal::giveSizeBack() {
  // Read once more: a change of size that no key wait has acted on yet counts
  // too. A window that the user has resized since keeps the user's size.
  const TerminalSize window = kernelWindowSize(fd_).value_or(window_);
  if (const std::optional<TerminalSize> back = sizeRequest_.sizeBack(window)) {
    writeAll(fd_, windowSizeRequest(*back));
  }
}

void CursesTerminal::releaseCurses() {
  if (screen_ != nullptr) delscreen(screen_);
  screen_ = nullptr;
  closeStream(output_);
  closeStream(input_);
}

}  // namespace zelkamo
