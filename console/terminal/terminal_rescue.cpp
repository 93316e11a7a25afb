#include "console/terminal/terminal_rescue.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <vector>

namespace zelkamo {
namespace {

/// The signals whose default action ends the process and that can be caught.
/// SIGPIPE is not among them: the program ignores it and sees failed writes.
std::vector<int> deadlySignals() {
  std::vector<int> signals = {SIGHUP,  SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
                              SIGXFSZ, SIGSYS, SIGTRAP, SIGIO,   SIGSEGV, SIGBUS,  SIGILL,  SIGFPE,    SIGABRT};
#ifdef SIGPWR
  signals.push_back(SIGPWR);
#endif
#ifdef SIGSTKFLT
  signals.push_back(SIGSTKFLT);
#endif
  for (int realTime = SIGRTMIN; realTime <= SIGRTMAX; ++realTime) signals.push_back(realTime);
  return signals;
}

// Prepared while armed, so that the handler only copies bytes out and sets modes.
std::atomic<bool> armed{false};
int modesFd = -1;
int bytesFd = -1;  ///< a description of the terminal of its own that never blocks
termios rescueModes{};
std::array<char, 255> rescueBytes{};
std::atomic<std::size_t> rescueLength{0};
std::array<char, 63> sizeBackRequest{};
std::atomic<std::size_t> sizeBackLength{0};
winsize sizeBackWhen{};
std::vector<int> caughtSignals;
std::array<struct sigaction, NSIG> previousActions{};

static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<std::size_t>::is_always_lock_free,
              "the handler reads them");

extern "C" void rescueTerminal(int signalNumber) {
  if (armed.load()) {
    // A terminal that has stopped reading takes what fits and drops the rest.
    [[maybe_unused]] const auto written = ::write(bytesFd, rescueBytes.data(), rescueLength.load());
    // The window's size goes back only while it has the size the program asked for, not one the user gave it.
    winsize now{};
    if (sizeBackLength.load() > 0 && ::ioctl(modesFd, TIOCGWINSZ, &now) == 0 && now.ws_col == sizeBackWhen.ws_col &&
        now.ws_row == sizeBackWhen.ws_row) {
      [[maybe_unused]] const auto sent = ::write(bytesFd, sizeBackRequest.data(), sizeBackLength.load());
    }
    ::tcsetattr(modesFd, TCSANOW, &rescueModes);
  }
  // SA_RESETHAND has put the default action back. The signal, raised again and
  // blocked until this handler returns (or repeated by a faulting instruction),
  // then ends the process as it would have.
  ::raise(signalNumber);
}

/// A second, non-blocking description of the terminal `fd`, or -1.
int openWithoutBlocking(int fd) {
  std::array<char, 256> name{};
  if (::ttyname_r(fd, name.data(), name.size()) != 0) return -1;
  return ::open(name.data(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

void armTerminalRescue(int terminalFd, const termios& modes) {
  modesFd = terminalFd;
  bytesFd = openWithoutBlocking(terminalFd);
  rescueModes = modes;
  rescueLength.store(0);
  sizeBackLength.store(0);

  struct sigaction action {};
  action.sa_handler = rescueTerminal;
  // One rescue at a time: the other deadly signals wait until it is done.
  sigemptyset(&action.sa_mask);
  const std::vector<int> signals = deadlySignals();
  for (const int signalNumber : signals) sigaddset(&action.sa_mask, signalNumber);
  action.sa_flags = static_cast<int>(SA_RESETHAND);
  caughtSignals.clear();
  for (const int signalNumber : signals) {
    struct sigaction previous {};
    ::sigaction(signalNumber, nullptr, &previous);
    // A signal ignored from the start (SIGHUP under nohup, SIGINT in a background job) stays ignored.
    if (previous.sa_handler == SIG_IGN) continue;
    ::sigaction(signalNumber, &action, &previousActions.at(static_cast<std::size_t>(signalNumber)));
    caughtSignals.push_back(signalNumber);
  }
  armed.store(true);
}

void setTerminalRescueBytes(std::string_view bytes) {
  // While the bytes change the handler writes none, never a torn sequence.
  rescueLength.store(0);
  const std::size_t length = std::min(bytes.size(), rescueBytes.size());
  std::copy_n(bytes.begin(), length, rescueBytes.begin());
  rescueLength.store(length);
}

void setTerminalRescueSizeBack(std::string_view request, unsigned short columns, unsigned short rows) {
  sizeBackLength.store(0);
  if (request.size() > sizeBackRequest.size()) return;
  std::copy(request.begin(), request.end(), sizeBackRequest.begin());
  sizeBackWhen.ws_col = columns;
  sizeBackWhen.ws_row = rows;
  sizeBackLength.store(request.size());
}

void disarmTerminalRescue() {
  if (!armed.exchange(false)) return;
  for (const int signalNumber : caughtSignals) {
    ::sigaction(signalNumber, &previousActions.at(static_cast<std::size_t>(signalNumber)), nullptr);
  }
  caughtSignals.clear();
  if (bytesFd >= 0) ::close(bytesFd);
  bytesFd = -1;
}

}  // namespace zelkamo
