// The demo with no terminal at all (a new session without a controlling
// terminal): the dialogue runs on the screen model alone, keys come from
// standard input, and the report goes to standard output.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Finished {
  int exitCode = -1;
  std::string output;
};

/// How the input ends after its bytes.
enum class InputEnd { Closed, KeptOpen };

/// Reads `fd` to its end, or until nothing has come for 5 seconds.
std::string readToEnd(int fd) {
  std::string text;
  std::array<char, 256> buffer{};
  pollfd entry{fd, POLLIN, 0};
  while (::poll(&entry, 1, 5000) > 0) {
    const auto count = ::read(fd, buffer.data(), buffer.size());
    if (count <= 0) break;
    text.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return text;
}

/// Runs the demo in a session of its own, `input` on its standard input, and
/// collects its standard output; a demo still running after 5 quiet seconds is killed.
Finished runWithoutTerminal(const std::vector<std::string>& arguments, const std::string& input,
                            InputEnd end = InputEnd::Closed) {
  std::array<int, 2> toChild{};
  std::array<int, 2> fromChild{};
  if (::pipe2(toChild.data(), O_CLOEXEC) != 0 || ::pipe2(fromChild.data(), O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe2");
  }
  std::vector<std::string> argv{ZELKAMO_CONSOLE_DEMO};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  for (auto& argument : argv) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    ::setsid();  // no controlling terminal from here on
    ::dup2(toChild[0], STDIN_FILENO);
    ::dup2(fromChild[1], STDOUT_FILENO);
    ::execv(pointers[0], pointers.data());
    ::_exit(127);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  [[maybe_unused]] const auto written = ::write(toChild[1], input.data(), input.size());
  if (end == InputEnd::Closed) ::close(toChild[1]);
  Finished finished;
  finished.output = readToEnd(fromChild[0]);
  ::close(fromChild[0]);
  ::kill(pid, SIGKILL);  // nothing, unless it hangs
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (end == InputEnd::KeptOpen) ::close(toChild[1]);
  finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return finished;
}

TEST(NoTerminal, ReportsARuntimeErrorOnStandardOutput) {
  const Finished finished = runWithoutTerminal({"error", "11"}, "");
  EXPECT_EQ(finished.exitCode, 1);
  EXPECT_EQ(finished.output, "Division durch Null in Modul ZELKAMO  an Adresse 0A00:0004\n");
}

TEST(NoTerminal, TakesKeysFromStandardInputUntilEsc) {
  // The input stays open: only the Esc can end the demo.
  const Finished finished = runWithoutTerminal({"keys"}, "ab\x1b", InputEnd::KeptOpen);
  EXPECT_EQ(finished.exitCode, 0);
  EXPECT_EQ(finished.output, "") << "the screen model alone shows nothing";
}

TEST(NoTerminal, EndsAtTheEndOfTheInput) {
  const Finished finished = runWithoutTerminal({"keys"}, "ab");
  EXPECT_EQ(finished.exitCode, 0);
  EXPECT_EQ(finished.output, "");
}

}  // namespace
