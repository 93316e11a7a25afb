#pragma once
// bash, zsh or fish as a user has it: interactive on a pseudo-terminal, with
// zelkamo's completion loaded, for the tests that press Tab and read the screen.

#include <string>
#include <vector>

#include "testkit/harness/pty_terminal.hpp"

namespace zelkamo::testing {

/// A directory of its own for the time of a test, as a shell's home for its
/// configuration and data; removed with what it holds.
class ShellHome {
 public:
  ShellHome();
  ~ShellHome();
  ShellHome(const ShellHome&) = delete;
  ShellHome& operator=(const ShellHome&) = delete;

  std::string path() const { return path_; }

 private:
  std::string path_;
};

/// An interactive shell on a terminal of 80 by 24 cells, started without the
/// user's start-up files, with "$ " as its prompt, zelkamo's directory first in
/// PATH and zelkamo's completion loaded, as the package installs it for that shell.
class InteractiveShell {
 public:
  /// `name` is "bash", "zsh" or "fish"; `environment` are extra "NAME=value" entries.
  explicit InteractiveShell(const std::string& name, const std::vector<std::string>& environment = {});
  /// Drops the line being edited and leaves the shell.
  ~InteractiveShell();
  InteractiveShell(const InteractiveShell&) = delete;
  InteractiveShell& operator=(const InteractiveShell&) = delete;

  /// Runs a command and waits until the shell has carried it out.
  void run(const std::string& command);
  /// Waits until the line being edited is the prompt and `typed`, the cursor right behind it.
  bool lineIs(const std::string& typed);
  /// Drops the line being edited (Ctrl+U) and waits for the empty prompt.
  void dropLine();

  PtyTerminal& terminal() { return terminal_; }

 private:
  ShellHome home_;
  PtyTerminal terminal_;
  int commandsRun_ = 0;
};

}  // namespace zelkamo::testing
