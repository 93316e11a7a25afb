#include "testkit/harness/pty_child.hpp"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>

namespace zelkamo::testing {

namespace {

// Why the child could not become the program; sent to the parent through a
// pipe that closes by itself when exec succeeds.
enum class FailedStep : int { StandardInput, StandardOutput, Exec };
struct ChildFailure {
  FailedStep step;
  int error;
};

// A NUL-terminated char* array over strings, built before fork so that the
// child allocates nothing.
class CStringArray {
 public:
  explicit CStringArray(const std::vector<std::string>& strings) {
    pointers_.reserve(strings.size() + 1);
    for (const auto& text : strings) pointers_.push_back(const_cast<char*>(text.c_str()));
    pointers_.push_back(nullptr);
  }
  char* const* get() const { return pointers_.data(); }

 private:
  std::vector<char*> pointers_;
};

[[noreturn]] void failChild(int reportFd, FailedStep step) {
  ChildFailure failure{step, errno};
  [[maybe_unused]] auto written = ::write(reportFd, &failure, sizeof failure);
  ::_exit(127);
}

void redirect(const std::optional<std::string>& path, int flags, int target, int reportFd, FailedStep step) {
  if (!path) return;
  int fd = ::open(path->c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0 || ::dup2(fd, target) < 0) failChild(reportFd, step);
  ::close(fd);
}

// Runs in the forked child: only async-signal-safe calls from here on.
[[noreturn]] void becomeProgram(const ChildLaunch& launch, char* const* argv, char* const* environment, int reportFd) {
  // Signals ignored or blocked by whatever started the tests must not leak into the program.
  for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) std::signal(signalNumber, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);

  redirect(launch.standardInput, O_RDONLY, STDIN_FILENO, reportFd, FailedStep::StandardInput);
  redirect(launch.standardOutput, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO, reportFd, FailedStep::StandardOutput);
  ::execvpe(argv[0], argv, environment);
  failChild(reportFd, FailedStep::Exec);
}

std::string describe(FailedStep step, const ChildLaunch& launch) {
  switch (step) {
    case FailedStep::StandardInput: return "cannot open " + *launch.standardInput + " as standard input";
    case FailedStep::StandardOutput: return "cannot open " + *launch.standardOutput + " as standard output";
    case FailedStep::Exec: break;
  }
  return "cannot execute " + launch.argv.front();
}

std::system_error systemError(const std::string& what) { return {errno, std::generic_category(), what}; }

void addDescriptorFlags(int fd, int getCommand, int setCommand, int flags) {
  int current = ::fcntl(fd, getCommand);
  if (current < 0 || ::fcntl(fd, setCommand, current | flags) < 0) throw systemError("fcntl on the pty master");
}

// The child's report: nullopt when exec succeeded (the pipe closed without data).
std::optional<ChildFailure> readFailure(int fd) {
  ChildFailure failure{};
  for (;;) {
    auto count = ::read(fd, &failure, sizeof failure);
    if (count < 0 && errno == EINTR) continue;
    if (count == static_cast<ssize_t>(sizeof failure)) return failure;
    return std::nullopt;
  }
}

void reap(pid_t pid) {
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

PtyChild startInPty(const ChildLaunch& launch) {
  if (launch.argv.empty()) throw std::invalid_argument("startInPty: no program given");
  CStringArray argv(launch.argv);
  CStringArray environment(launch.environment);

  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw systemError("pipe2");
  UniqueFd reportRead(pipeFds[0]);
  UniqueFd reportWrite(pipeFds[1]);

  winsize size{};
  size.ws_row = static_cast<unsigned short>(launch.rows);
  size.ws_col = static_cast<unsigned short>(launch.columns);
  int master = -1;
  pid_t pid = ::forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) throw systemError("forkpty");
  if (pid == 0) becomeProgram(launch, argv.get(), environment.get(), reportWrite.get());

  PtyChild child{pid, UniqueFd(master)};
  reportWrite.reset();
  if (auto failure = readFailure(reportRead.get())) {
    reap(pid);
    throw std::system_error(failure->error, std::generic_category(), describe(failure->step, launch));
  }
  try {
    // Later children must not inherit this master, or closing it would not hang up the terminal.
    addDescriptorFlags(master, F_GETFD, F_SETFD, FD_CLOEXEC);
    addDescriptorFlags(master, F_GETFL, F_SETFL, O_NONBLOCK);
  } catch (...) {
    ::kill(pid, SIGKILL);
    reap(pid);
    throw;
  }
  return child;
}

}  // namespace zelkamo::testing
