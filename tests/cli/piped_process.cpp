/*
 * Runs a child program on three pipes and lets the caller play the peer at their other ends. The
 * constructor spawns the child and keeps one end of each pipe; the writing and reading calls then
 * work on these descriptors, where -1 stands for closed. What is read collects in output_ and
 * error_, and readOutputLine takes whole lines off the front of output_. waitForExit closes the
 * input before it drains both streams and reaps the child, so all input has to be written before
 * that call.
 */
#include "tests/cli/piped_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

extern char** environ;

namespace zelkamo::testing {
namespace {

[[noreturn]] void fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

void closeIfOpen(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

PipedProcess::PipedProcess(const std::vector<std::string>& argv) {
  // A child may end before it has read all it was given; the test looks at how it ended.
  ::signal(SIGPIPE, SIG_IGN);
  std::array<int, 2> in{};
  std::array<int, 2> out{};
  std::array<int, 2> err{};
  // Close-on-exec keeps the pipe descriptors themselves out of the child, which gets only the dup2
  // copies below. If it inherited the writing end of its own input, it would never see that input
  // end.
  if (::pipe2(in.data(), O_CLOEXEC) != 0 || ::pipe2(out.data(), O_CLOEXEC) != 0 ||
      ::pipe2(err.data(), O_CLOEXEC) != 0) {
    fail("pipe2");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  std::vector<char*> arguments;
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  // An ignored signal stays ignored across exec, so the child would otherwise inherit the SIG_IGN
  // set above.
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  // The expected texts are UTF-8: the program runs in a UTF-8 locale whatever the caller's.
  std::vector<char*> environment;
  // LC_ALL outranks LANG and the other LC_ variables, so replacing this one entry is enough.
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::string_view(*variable).rfind("LC_ALL=", 0) != 0) environment.push_back(*variable);
  }
  std::string utf8Locale = "LC_ALL=C.UTF-8";
  environment.push_back(utf8Locale.data());
  environment.push_back(nullptr);
  const int spawned = ::posix_spawnp(&pid_, arguments[0], &actions, &attributes, arguments.data(), environment.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  // With the child's ends closed on this side, the reads here can reach end of file once the child
  // is gone.
  input_ = in[1];
  outputFd_ = out[0];
  errorFd_ = err[0];
  if (spawned != 0) {
    // posix_spawnp returns its error number, while fail reads errno.
    errno = spawned;
    fail("posix_spawnp");
  }
}

PipedProcess::~PipedProcess() {
  closeIfOpen(input_);
  closeIfOpen(outputFd_);
  closeIfOpen(errorFd_);
  // waitForExit sets pid_ to -1 after reaping, so a number the system may have given to another
  // process is not killed here.
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

void PipedProcess::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(input_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno == EPIPE) return;
      fail("write");
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void PipedProcess::closeInput() { closeIfOpen(input_); }

void PipedProcess::closeOutput() { closeIfOpen(outputFd_); }

bool PipedProcess::readSome(int& fd, std::string& into) {
  std::array<char, 4096> block{};
  const ssize_t count = ::read(fd, block.data(), block.size());
  if (count <= 0) {
    // An interrupted read appends nothing and leaves the pipe open, so the caller simply tries
    // again.
    if (count < 0 && errno == EINTR) return true;
    closeIfOpen(fd);
    return false;
  }
  into.append(block.data(), static_cast<std::size_t>(count));
  return true;
}

std::optional<std::string> PipedProcess::readOutputLine(std::chrono::milliseconds timeout) {
  // One fixed deadline covers all rounds: a line arriving in pieces does not extend the wait.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const std::size_t end = output_.find('\n');
    if (end != std::string::npos) {
      std::string line = output_.substr(0, end + 1);
      output_.erase(0, end + 1);
      return line;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (outputFd_ < 0 || left.count() <= 0) return std::nullopt;
    pollfd ready{outputFd_, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) > 0) readSome(outputFd_, output_);
  }
}

int PipedProcess::waitForExit() {
  closeInput();
  // Both streams are drained together, since a child blocked on a full error pipe would never get
  // to end its output.
  while (outputFd_ >= 0 || errorFd_ >= 0) {
    // poll skips a negative descriptor and leaves its revents at 0. A hang-up also sets revents,
    // and the read that follows finds the end and closes the descriptor.
    std::array<pollfd, 2> ready{pollfd{outputFd_, POLLIN, 0}, pollfd{errorFd_, POLLIN, 0}};
    if (::poll(ready.data(), ready.size(), -1) < 0 && errno != EINTR) fail("poll");
    if (outputFd_ >= 0 && ready[0].revents != 0) readSome(outputFd_, output_);
    if (errorFd_ >= 0 && ready[1].revents != 0) readSome(errorFd_, error_);
  }
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0) {
    if (errno != EINTR) fail("waitpid");
  }
  pid_ = -1;
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace zelkamo::testing
