#pragma once
// The console's work around the keys on a terminal: signals acted on, the
// display's own keys left to it, the screen shown when no more keys are waiting.

#include "console/terminal/console_service.hpp"
#include "console/terminal/curses_display.hpp"
#include "console/terminal/curses_terminal.hpp"
#include "console/terminal/signal_relay.hpp"

namespace zelkamo {

/// The console service on a terminal: the key sources' chance to act on
/// signals, to leave keys to the display, and to have the screen shown.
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
