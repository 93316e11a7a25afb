#include "console/terminal/signal_relay.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <system_error>

namespace zelkamo {
namespace {

constexpr std::array<int, 3> relayedSignals = {SIGWINCH, SIGTSTP, SIGCONT};

// State shared with the handlers: plain flags and descriptors only.
volatile std::sig_atomic_t pendingResize = 0;
volatile std::sig_atomic_t pendingSuspend = 0;
volatile std::sig_atomic_t pendingContinue = 0;
int wakeRead = -1;
int wakeWrite = -1;
// Counts the wake-ups written, so that the pipe is read only when one may be in it.
std::atomic<std::uint32_t> wakeupsSent{0};
std::uint32_t wakeupsDrained = 0;
std::array<struct sigaction, relayedSignals.size()> previousActions{};

static_assert(std::atomic<std::uint32_t>::is_always_lock_free, "the handlers count wake-ups");

extern "C" void relaySignal(int signalNumber) {
  const int savedErrno = errno;
  if (signalNumber == SIGWINCH) {
    pendingResize = 1;
  } else if (signalNumber == SIGTSTP) {
    pendingSuspend = 1;
  } else if (signalNumber == SIGCONT) {
    pendingContinue = 1;
  }
  wakeupsSent.fetch_add(1);
  const char wake = 1;
  // A full pipe already holds a wake-up; nothing is lost when this write fails.
  [[maybe_unused]] const auto written = ::write(wakeWrite, &wake, 1);
  errno = savedErrno;
}

bool take(volatile std::sig_atomic_t& flag) {
  if (flag == 0) return false;
  flag = 0;
  return true;
}

void setDisposition(int signalNumber, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  ::sigaction(signalNumber, &action, nullptr);
}

}  // namespace

SignalRelay::SignalRelay() {
  std::array<int, 2> fds{};
  if (::pipe2(fds.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe2 for the signal relay");
  }
  wakeRead = fds[0];
  wakeWrite = fds[1];
  wakeupsSent.store(0);
  wakeupsDrained = 0;
  for (auto* flag : {&pendingResize, &pendingSuspend, &pendingContinue}) *flag = 0;

  struct sigaction action {};
  action.sa_handler = relaySignal;
  // Block the other relayed signals while one handler runs; restart plain
  // system calls, while poll() still returns EINTR and the pipe wakes it anyway.
  sigemptyset(&action.sa_mask);
  for (const int signalNumber : relayedSignals) sigaddset(&action.sa_mask, signalNumber);
  action.sa_flags = SA_RESTART;
  for (std::size_t index = 0; index < relayedSignals.size(); ++index) {
    ::sigaction(relayedSignals[index], &action, &previousActions[index]);
  }
}

SignalRelay::~SignalRelay() {
  for (std::size_t index = 0; index < relayedSignals.size(); ++index) {
    ::sigaction(relayedSignals[index], &previousActions[index], nullptr);
  }
  ::close(wakeRead);
  ::close(wakeWrite);
  wakeRead = -1;
  wakeWrite = -1;
}

int SignalRelay::wakeDescriptor() const { return wakeRead; }

void SignalRelay::drainWakeups() {
  // Called before every key: with no wake-up sent since the last drain there is nothing to read.
  const std::uint32_t sent = wakeupsSent.load();
  if (sent == wakeupsDrained) return;
  wakeupsDrained = sent;
  std::array<char, 64> buffer{};
  while (::read(wakeRead, buffer.data(), buffer.size()) > 0) {
  }
}

bool SignalRelay::takeResize() { return take(pendingResize); }
bool SignalRelay::takeSuspend() { return take(pendingSuspend); }
bool SignalRelay::takeContinue() { return take(pendingContinue); }

void SignalRelay::stopProcess() {
  setDisposition(SIGTSTP, SIG_DFL);
  ::kill(::getpid(), SIGTSTP);
  // Here again once continued. SIGCONT has the relay's handler and mask, which
  // SIGTSTP gets back from it, so the next stop request is caught as before.
  struct sigaction action {};
  ::sigaction(SIGCONT, nullptr, &action);
  ::sigaction(SIGTSTP, &action, nullptr);
}

}  // namespace zelkamo
