#pragma once
// Starting a program on the slave side of a new pseudo-terminal.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "testkit/harness/unique_fd.hpp"

namespace zelkamo::testing {

/// What to start and how.
struct ChildLaunch {
  std::vector<std::string> argv;         ///< program (searched in PATH) and arguments
  std::vector<std::string> environment;  ///< the child's complete environment
  int rows = 24;
  int columns = 80;
  std::optional<std::string> standardInput;   ///< file to read stdin from instead of the terminal
  std::optional<std::string> standardOutput;  ///< file to write stdout to instead of the terminal
};

/// A started child and the master side of its terminal.
struct PtyChild {
  pid_t pid = -1;
  UniqueFd master;  ///< non-blocking, closed on exec
};

/// Starts the program as the session leader of a new pseudo-terminal of the
/// given size, with every signal at its default action. Throws std::system_error
/// when the terminal cannot be made, a redirection file cannot be opened or the
/// program cannot be executed (the failed child is reaped then).
PtyChild startInPty(const ChildLaunch& launch);

}  // namespace zelkamo::testing
