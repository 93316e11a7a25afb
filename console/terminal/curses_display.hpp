#pragma once
// The screen model shown on the terminal: repainted from the model whenever it
// has changed, before each key wait, and in full after a resize or a stop.

#include <chrono>
#include <cstdint>
#include <optional>

#include "console/screen/text_screen.hpp"
#include "console/terminal/curses_painter.hpp"
#include "console/terminal/curses_terminal.hpp"
#include "console/terminal/signal_relay.hpp"

namespace zelkamo {

/// The Display behind the TextScreen on a curses terminal.
class CursesDisplay final : public Display {
 public:
  /// How long provideSize waits for the window to follow a size request.
  static constexpr std::chrono::milliseconds resizeWait{1000};

  /// Shows on `terminal`; `signals` wakes the wait for a window size change.
  CursesDisplay(CursesTerminal& terminal, SignalRelay& signals) : terminal_(terminal), signals_(signals) {}

  /// The model to show; set once, right after the model is made.
  void attach(const TextScreen& model) { model_ = &model; }

  /// True when the window holds `columns` by `rows` cells; otherwise asks the
  /// terminal for that size and waits briefly for the window to follow.
  bool provideSize(int columns, int rows) override;
  void bell() override { terminal_.bell(); }

  /// Shows the model if it has changed since it was last shown, or a full repaint is due.
  void refresh();
  /// Follows a change of the window's size and repaints everything at the next refresh.
  void windowResized();
  /// Repaints everything at the next refresh, whatever the terminal shows now.
  void repaintFully();

 private:
  CursesTerminal& terminal_;
  SignalRelay& signals_;
  const TextScreen* model_ = nullptr;
  CursesPainter painter_;
  std::optional<std::uint64_t> shownChange_;  ///< the model's changeCount last shown; nullopt: repaint due
};

}  // namespace zelkamo
