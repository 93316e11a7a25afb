#pragma once
// Where the console is: the controlling terminal, even when standard input or
// output are redirected, and which of the two still reach it.

namespace zelkamo {

/// The terminal that the dialogue runs on, and how standard input and output relate to it.
class TerminalChannels {
 public:
  /// Opens the controlling terminal; without one, `terminal()` is -1.
  TerminalChannels();
  /// Closes the terminal.
  ~TerminalChannels();
  TerminalChannels(const TerminalChannels&) = delete;
  TerminalChannels& operator=(const TerminalChannels&) = delete;

  /// The controlling terminal, open for reading and writing, or -1.
  int terminal() const { return terminal_; }
  /// Whether keys are typed at the terminal (standard input is not redirected).
  bool keysFromTerminal() const { return keysFromTerminal_; }
  /// Whether standard output goes to the terminal (it is not redirected).
  bool outputToTerminal() const { return outputToTerminal_; }

 private:
  int terminal_ = -1;
  bool keysFromTerminal_ = false;
  bool outputToTerminal_ = false;
};

}  // namespace zelkamo
