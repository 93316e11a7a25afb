#pragma once
// The console demo program started under the pseudo-terminal harness.

#include <string>
#include <vector>

#include "testkit/harness/pty_terminal.hpp"

namespace zelkamo::testing {

/// Starts the demo with these arguments (mode first) on a terminal with `options`.
inline PtyTerminal startDemo(const std::vector<std::string>& arguments,
                             PtyTerminal::Options options = PtyTerminal::Options{}) {
  std::vector<std::string> argv{ZELKAMO_CONSOLE_DEMO};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return PtyTerminal(std::move(argv), std::move(options));
}

}  // namespace zelkamo::testing
