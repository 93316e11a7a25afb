#pragma once
// A program started with its standard input, output and error on pipes, as a
// script or another program drives it.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelkamo::testing {

class PipedProcess {
 public:
  /// Starts argv[0] with the arguments, SIGPIPE at its default action whatever
  /// this process does with it; throws std::system_error when it cannot.
  explicit PipedProcess(const std::vector<std::string>& argv);
  /// Closes the pipes and kills the child if it still runs.
  ~PipedProcess();
  PipedProcess(const PipedProcess&) = delete;
  PipedProcess& operator=(const PipedProcess&) = delete;

  /// Writes the bytes to the child's standard input, as many as it takes: a
  /// child that has ended, or closed its input, takes no more, and the rest is
  /// dropped (this process ignores SIGPIPE, so such a write cannot end it).
  void write(std::string_view bytes);
  /// Closes the child's standard input: the end of its input.
  void closeInput();
  /// Closes the reading end of the child's standard output, as a reader that
  /// has seen enough does.
  void closeOutput();
  /// The next line of standard output with its line feed, or nullopt when none
  /// is complete within the timeout (or the output has ended).
  std::optional<std::string> readOutputLine(std::chrono::milliseconds timeout = std::chrono::seconds(5));
  /// Waits for the child's end: its exit code (128 + the signal when a signal
  /// ended it); reads the rest of standard output and error meanwhile.
  int waitForExit();
  /// Standard output not yet returned by readOutputLine, once the child has ended.
  const std::string& remainingOutput() const { return output_; }
  /// All of standard error, once the child has ended.
  const std::string& errorOutput() const { return error_; }

 private:
  /// Reads what one pipe has into `into`; false at its end.
  static bool readSome(int& fd, std::string& into);

  pid_t pid_ = -1;
  int input_ = -1;
  int outputFd_ = -1;
  int errorFd_ = -1;
  std::string output_;
  std::string error_;
};

}  // namespace zelkamo::testing
