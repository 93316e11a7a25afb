#pragma once
// The session on a terminal: where the console is (the controlling terminal,
// even when standard input or output are redirected, and which of the two
// still reach it), and the console's work around the keys there: signals
// acted on, the screen shown when no more keys are waiting.

#include "console/terminal/curses_display.hpp"
#include "console/terminal/curses_terminal.hpp"
#include "console/terminal/key_sources.hpp"
#include "console/terminal/signal_relay.hpp"

namespace zelkamo {

/// The terminal that the dialogue runs on, and how standard input and output relate to it.
class ConsoleChannels {
 public:
  /// Opens the controlling terminal; without one, `terminal()` is -1.
  ConsoleChannels();
  /// Closes the terminal.
  ~ConsoleChannels();
  ConsoleChannels(const ConsoleChannels&) = delete;
  ConsoleChannels& operator=(const ConsoleChannels&) = delete;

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

/// Serves the key sources of a terminal session.
class TerminalConsole final : public ConsoleService {
 public:
  TerminalConsole(CursesTerminal& terminal, SignalRelay& signals, CursesDisplay& display)
      : terminal_(terminal), signals_(signals), display_(display) {}

  int wakeDescriptor() const override { return signals_.wakeDescriptor(); }
  /// Acts on the signals that arrived, in order of weight: a stop (the terminal
  /// handed back until the process is continued), a continue, a resize.
  void actOnSignals() override;
  bool takeKey(const Key& key, std::vector<Key>& typed) override { return display_.takeKey(key, typed); }
  void showScreen(bool keysWaiting) override;
  bool showsScreen() const override { return display_.showsModel(); }

 private:
  CursesTerminal& terminal_;
  SignalRelay& signals_;
  CursesDisplay& display_;
};

}  // namespace zelkamo
