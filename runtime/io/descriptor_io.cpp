#include "runtime/io/descriptor_io.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>

namespace zelkamo {
namespace {

int pollTimeout(std::optional<std::chrono::steady_clock::time_point> deadline) {
  if (!deadline) return -1;
  const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(remaining.count(), 0, INT_MAX));
}

constexpr short readable = POLLIN | POLLHUP | POLLERR | POLLNVAL;

}  // namespace

WaitOutcome waitForInput(int inputFd, int wakeFd, std::optional<std::chrono::steady_clock::time_point> deadline) {
  std::array<pollfd, 2> entries{{{inputFd, POLLIN, 0}, {wakeFd, POLLIN, 0}}};
  for (;;) {
    const int ready = ::poll(entries.data(), entries.size(), pollTimeout(deadline));
    if (ready > 0) {
      if ((entries[1].revents & readable) != 0) return WaitOutcome::Woken;
      if ((entries[0].revents & readable) != 0) return WaitOutcome::InputReady;
    }
    // A signal interrupts the wait; its handler has written to the wake pipe too.
    if (ready < 0 && errno == EINTR) return WaitOutcome::Woken;
    if (ready == 0 || (deadline && std::chrono::steady_clock::now() >= *deadline)) return WaitOutcome::TimedOut;
    // Any other poll failure would repeat at once: report the input as ready, so
    // that its read finds the fault and ends the input instead of looping.
    if (ready < 0) return WaitOutcome::InputReady;
  }
}

bool inputWaiting(int fd) {
  pollfd entry{fd, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&entry, 1, 0);
  } while (ready < 0 && errno == EINTR);
  return ready != 0;  // a failing poll counts as waiting, so the read reports the fault
}

std::optional<std::size_t> readInput(int fd, char* buffer, std::size_t size) {
  const auto count = ::read(fd, buffer, size);
  if (count > 0) return static_cast<std::size_t>(count);
  if (count < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
  return std::nullopt;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

void keepStandardStreamsOpen() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() takes the lowest free number, which is this one.
    const int opened = ::open("/dev/null", O_RDWR);
    if (opened != fd && opened >= 0) ::close(opened);
  }
}

}  // namespace zelkamo
