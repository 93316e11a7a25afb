#pragma once
// The screen model shown on the terminal: repainted from the model whenever it
// has changed and no key is waiting, and in full after a resize or a stop. The
// painter copies it into curses' window: each cell's glyph and colours, and the
// cursor; or, in a window too small for the grid, a short notice. At the start,
// a window that does not grow to the grid's size is waited for with the notice.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

#include "console/keyboard/keyboard.hpp"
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
  /// Shows, instead of a torn grid, that the window must be at least `needed`
  /// and is `window` now; with `escapeEnds`, also that Esc ends the program.
  void paintTooSmallNotice(TerminalSize needed, TerminalSize window, bool escapeEnds);

 private:
  void putCell(int row, int column, Cell cell);

  std::array<GlyphChoice, 256> glyphs_{};
  int colours_ = 0;  ///< colours used for cells; 0 where the terminal has too few
  ColourPairs pairs_;
};

/// Thrown by provideSize when the user ends the program while it waits for a
/// window large enough for the grid. Not a std::exception: nothing on the way
/// may take it for a run-time error.
struct WindowTooSmall {
  TerminalSize needed;
  TerminalSize window;  ///< the window's size when the user gave up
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
  /// The keys that can end the wait for a large enough window; without them
  /// provideSize gives up once its brief wait is over.
  void attachKeys(KeySource& keys) { keys_ = &keys; }

  /// True when the window holds `columns` by `rows` cells. Otherwise asks the
  /// terminal for that size and waits briefly for the window to follow; then,
  /// with the notice shown, until the window is made large enough (true) or
  /// Esc is pressed or the keys end (throws WindowTooSmall).
  bool provideSize(int columns, int rows) override;
  void bell() override { terminal_.bell(); }

  /// How often a flood of keys is shown while it is being taken.
  static constexpr std::chrono::milliseconds floodRefreshInterval{100};

  /// Shows the model if it has changed since it was last shown, or a full repaint is due.
  void refresh();
  /// As refresh, but only when the screen was last shown floodRefreshInterval ago or longer.
  void refreshIfStale();
  /// Whether provideSize waits for a size and the window has reached it.
  bool awaitedSizeReached() const;
  /// Whether the window shows the whole model, not the notice.
  bool showsWholeModel() const;
  /// Follows a change of the window's size and repaints everything at the next refresh.
  void windowResized();
  /// Repaints everything at the next refresh, whatever the terminal shows now.
  void repaintFully();

 private:
  /// Waits with the notice until the window holds `grid`; throws WindowTooSmall when the user gives up.
  void waitForWindowSize(TerminalSize grid);

  CursesTerminal& terminal_;
  SignalRelay& signals_;
  const TextScreen* model_ = nullptr;
  KeySource* keys_ = nullptr;
  CursesPainter painter_;
  std::optional<std::uint64_t> shownChange_;  ///< the model's changeCount last shown; nullopt: repaint due
  std::optional<TerminalSize> awaitedSize_;   ///< the grid provideSize waits for, while it does
  std::chrono::steady_clock::time_point shownAt_{};
};

}  // namespace zelkamo
