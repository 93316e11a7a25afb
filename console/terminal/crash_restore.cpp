#include "console/terminal/crash_restore.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>

namespace zelkamo {
namespace {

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

}  // namespace

void setCrashRestoreBytes(std::string_view restoreBytes) {
  // While the bytes change the handler writes none, never a torn sequence.
  restoreLength.store(0);
  const std::size_t length = std::min(restoreBytes.size(), restoreBuffer.size());
  std::copy_n(restoreBytes.begin(), length, restoreBuffer.begin());
  restoreLength.store(length);
}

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

void disarmCrashRestore() {
  if (!armed) return;
  for (std::size_t index = 0; index < crashSignals.size(); ++index) {
    ::sigaction(crashSignals[index], &previousActions[index], nullptr);
  }
  armed = false;
}

}  // namespace zelkamo
