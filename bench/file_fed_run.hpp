#pragma once
// A program run with its standard input from a file and its standard output
// counted as it comes, timed from its start to its end.

#include <cstddef>
#include <string>
#include <vector>

namespace zelkamo::bench {

/// What one run gave.
struct FileFedRun {
  double seconds = 0;  ///< from the start to the end of the process, wall clock
  std::size_t outputLines = 0;
  std::size_t outputBytes = 0;
  int exitCode = -1;
};

/// Runs argv (argv[0] with a path) with standard input from `inputPath`,
/// standard error to /dev/null and LC_ALL=C, reading its standard output
/// through a pipe. Throws std::system_error when it cannot start.
FileFedRun runFedFromFile(const std::vector<std::string>& argv, const std::string& inputPath);

}  // namespace zelkamo::bench
