#pragma once
// The screen model shown on the terminal: repainted from the model whenever it
// has changed, before each key wait, and in full after a resize or a stop. The
// painter copies it into curses' window: each cell's glyph and colours, and the
// cursor; or, in a window too small for the grid, a short notice.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

#include "console/screen/text_screen.hpp"
#include "console/terminal/colour_mapping.hpp"
#include "console/terminal/curses_terminal.hpp"
#include "console/terminal/glyph_choice.hpp"
#include "console/terminal/signal_relay.hpp"

namespace zelkamo {

/// Draws on curses' standard window; made once curses has been set up.
class CursesPainter {
 public:
  /// Chooses each byte's glyph form for the locale and the colours for the terminal.
  CursesPainter();

  /// Shows the model's grid at the window's top left and the cursor where the model has it.
  void paintModel(const TextScreen& model);
  /// Shows, instead of a torn grid, that the window must be at least `columns` by `rows`.
  void paintTooSmallNotice(int columns, int rows);

 private:
  void putCell(int row, int column, Cell cell);

  std::array<GlyphChoice, 256> glyphs_{};
  int colours_ = 0;  ///< colours used for cells; 0 where the terminal has too few
  ColourPairs pairs_;
};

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
