#include "console/terminal/curses_terminal.hpp"

#include <curses.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>

#include "console/terminal/terminal_check.hpp"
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

// The terminal put back after a crash: the handlers write prepared bytes and
// the saved modes, then let the signal's default action end the process.

constexpr std::array<int, 5> crashSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Prepared before the handlers are armed, so the handler only copies bytes out.
int restoreFd = -1;
termios restoreModes{};
std::array<char, 255> restoreBuffer{};
std::atomic<std::size_t> restoreLength{0};
std::array<struct sigaction, crashSignals.size()> previousActions{};
bool armed = false;

static_assert(std::atomic<std::size_t>::is_always_lock_free, "the crash handler reads the length");

extern "C" void restoreAfterCrash(int signalNumber) {
  const std::size_t length = restoreLength.load();
  [[maybe_unused]] const auto written = ::write(restoreFd, restoreBuffer.data(), length);
  ::tcsetattr(restoreFd, TCSANOW, &restoreModes);
  // SA_RESETHAND has put the default action back: the signal, raised again or
  // repeated by the faulting instruction, now ends the process as it would have.
  ::raise(signalNumber);
}

/// Replaces the prepared bytes, e.g. once a window size request must be undone too.
void setCrashRestoreBytes(std::string_view restoreBytes) {
  // While the bytes change the handler writes none, never a torn sequence.
  restoreLength.store(0);
  const std::size_t length = std::min(restoreBytes.size(), restoreBuffer.size());
  std::copy_n(restoreBytes.begin(), length, restoreBuffer.begin());
  restoreLength.store(length);
}

/// Installs the crash handlers for the terminal `terminalFd` with the modes to
/// put back and the bytes that leave the program's screen (at most 255).
void armCrashRestore(int terminalFd, const termios& modes, std::string_view restoreBytes) {
  restoreFd = terminalFd;
  restoreModes = modes;
  setCrashRestoreBytes(restoreBytes);
  struct sigaction action {};
  action.sa_handler = restoreAfterCrash;
  sigemptyset(&action.sa_mask);
  action.sa_flags = static_cast<int>(SA_RESETHAND);
  for (std::size_t index = 0; index < crashSignals.size(); ++index) {
    ::sigaction(crashSignals[index], &action, &previousActions[index]);
  }
  armed = true;
}

/// Puts the previous crash handlers back.
void disarmCrashRestore() {
  if (!armed) return;
  for (std::size_t index = 0; index < crashSignals.size(); ++index) {
    ::sigaction(crashSignals[index], &previousActions[index], nullptr);
  }
  armed = false;
}

/// The xterm window-size request "ESC [ 8 ; rows ; columns t".
std::string windowSizeRequest(TerminalSize size) {
  return "\x1b[8;" + std::to_string(size.rows) + ";" + std::to_string(size.columns) + "t";
}

}  // namespace

CursesTerminal::CursesTerminal(int fd) : fd_(fd) {
  if (auto problem = terminalSetupProblem(fd_)) throw TerminalSetupFailure(*problem);
  if (::tcgetattr(fd_, &foundModes_) != 0) throw TerminalSetupFailure("Terminaleinstellungen nicht lesbar");
  output_ = streamOver(fd_, "w");
  input_ = streamOver(fd_, "r");
  // The window's real size counts, not LINES and COLUMNS left in the environment.
  use_tioctl(TRUE);
  if (output_ != nullptr && input_ != nullptr) screen_ = newterm(nullptr, output_, input_);
  if (screen_ == nullptr) {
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
  armCrashRestore(fd_, foundModes_, crashRestoreBytes());
}

CursesTerminal::~CursesTerminal() { restore(); }

void CursesTerminal::applyKeyModes() {
  // What raw() leaves to chance: every byte as typed, 8 bits wide, one at a time;
  // Ctrl+C, Ctrl+Z, Ctrl+\ and Ctrl+S are characters, not signals or flow control.
  termios modes{};
  if (::tcgetattr(fd_, &modes) == 0) {
    modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    modes.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    modes.c_cflag |= CS8;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    ::tcsetattr(fd_, TCSADRAIN, &modes);
  }
  // Curses puts these modes back whenever it resumes.
  def_prog_mode();
}

std::string CursesTerminal::crashRestoreBytes() const {
  std::string bytes = capabilityBytes("sgr0") + capabilityBytes("cnorm") + capabilityBytes("rmcup");
  if (foundSize_) bytes += windowSizeRequest(*foundSize_);
  return bytes;
}

TerminalSize CursesTerminal::windowSize() const {
  winsize size{};
  if (::ioctl(fd_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return cursesSize();
  return {size.ws_col, size.ws_row};
}

TerminalSize CursesTerminal::cursesSize() const { return {COLS, LINES}; }

void CursesTerminal::adoptWindowSize() {
  const TerminalSize size = windowSize();
  if (size != cursesSize()) resize_term(size.rows, size.columns);
}

void CursesTerminal::requestWindowSize(TerminalSize size) {
  if (!foundSize_) {
    foundSize_ = windowSize();
    setCrashRestoreBytes(crashRestoreBytes());
  }
  sendDirect(windowSizeRequest(size));
}

void CursesTerminal::bell() { beep(); }

void CursesTerminal::sendDirect(std::string_view bytes) {
  // Curses writes its buffer out at the end of every update, so nothing of it is pending here.
  writeAll(fd_, bytes);
}

void CursesTerminal::suspend() {
  endwin();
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
    // leave the terminal blank, light grey on black, with the cursor at the top left.
    wattrset(stdscr, A_NORMAL);
    wbkgdset(stdscr, ' ');
    clear();
    refresh();
  }
  endwin();
  if (foundSize_) writeAll(fd_, windowSizeRequest(*foundSize_));
  ::tcsetattr(fd_, TCSADRAIN, &foundModes_);
  disarmCrashRestore();
  delscreen(screen_);
  screen_ = nullptr;
  closeStream(output_);
  closeStream(input_);
}

}  // namespace zelkamo
