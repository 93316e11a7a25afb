#pragma once
// The console's work around each key on a terminal: signals acted on, the
// screen shown.

#include "console/terminal/console_service.hpp"
#include "console/terminal/curses_display.hpp"
#include "console/terminal/curses_terminal.hpp"
#include "console/terminal/signal_relay.hpp"

namespace zelkamo {

/// Serves the key sources of a terminal session.
class TerminalConsole final : public ConsoleService {
 public:
  TerminalConsole(CursesTerminal& terminal, SignalRelay& signals, CursesDisplay& display)
      : terminal_(terminal), signals_(signals), display_(display) {}

  int wakeDescriptor() const override { return signals_.wakeDescriptor(); }
  /// Acts on the signals that arrived, in order of weight: a request to end
  /// (throws TerminationRequest), a stop (the terminal handed back until the
  /// process is continued), a continue, a resize; then shows the model.
  void serviceConsole() override;

 private:
  CursesTerminal& terminal_;
  SignalRelay& signals_;
  CursesDisplay& display_;
};

}  // namespace zelkamo
