/*
 * Runs a program through posix_spawn with its input taken from a file, and counts the bytes and
 * newlines it writes to a pipe. The parent reads until end of file and only then collects the exit
 * status, so a child with much output is not held up by a full pipe. The clock covers the spawn,
 * all the reading and the wait.
 */
#include "bench/file_fed_run.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <system_error>

namespace zelkamo::bench {
namespace {

// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

/// The environment of the runs: nothing of the caller's locale or settings.
std::vector<char*> runEnvironment() {
  // Static, because the returned pointers refer to these strings and must stay valid after the
  // function returns.
  static std::string lcAll = "LC_ALL=C";
  static std::string path = "PATH=/usr/bin:/bin";
  return {lcAll.data(), path.data(), nullptr};
}

}  // namespace

FileFedRun runFedFromFile(const std::vector<std::string>& argv, const std::string& inputPath) {
  const int input = ::open(inputPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (input < 0) fail("open input");
  std::array<int, 2> output{};
  if (::pipe2(output.data(), O_CLOEXEC) != 0) fail("pipe2");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicates on descriptors 0 and 1 lose the close-on-exec flag; the originals keep it and
  // vanish in the child.
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> arguments;
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  std::vector<char*> environment = runEnvironment();

  FileFedRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, arguments[0], &actions, nullptr, arguments.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(input);
  ::close(output[1]);
  if (spawned != 0) {
    ::close(output[0]);
    // posix_spawn returns its error number instead of setting errno, which fail reads.
    errno = spawned;
    fail("posix_spawn");
  }

  std::array<char, 1 << 16> block{};
  for (;;) {
    // End of file comes only once every write end is closed, hence the parent's own close of
    // output[1] above.
    const ssize_t count = ::read(output[0], block.data(), block.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    const auto end = block.begin() + count;
    run.outputBytes += static_cast<std::size_t>(count);
    run.outputLines += static_cast<std::size_t>(std::count(block.begin(), end, '\n'));
  }
  ::close(output[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) fail("waitpid");
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A death by signal becomes 128 plus its number, as in a shell: SIGKILL, 9, gives 137.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

}  // namespace zelkamo::bench
