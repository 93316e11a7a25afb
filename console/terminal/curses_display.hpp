#pragma once
// The screen model shown on the terminal: repainted from the model whenever it
// has changed or its view has moved and no key is waiting, and in full after a
// resize or a stop, through the painter: the cells that the view shows, or in
// a window too small for any view, a notice. Keys that move the view, mouse
// events and keys behind the notice are the display's; the dialogue never sees them.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "console/keyboard/keyboard.hpp"
#include "console/screen/text_screen.hpp"
#include "console/terminal/curses_painter.hpp"
#include "console/terminal/curses_terminal.hpp"
#include "console/terminal/grid_view.hpp"
#include "console/terminal/window_too_small.hpp"

namespace zelkamo {

/// The Display behind the TextScreen on a curses terminal.
class CursesDisplay final : public Display {
 public:
  /// Shows on `terminal`.
  explicit CursesDisplay(CursesTerminal& terminal) : terminal_(terminal) {}

  /// The model to show; set once, right after the model is made.
  void attach(const TextScreen& model) { model_ = &model; }
  /// The keys that can end the program while the notice shows; without them
  /// provideSize refuses a window too small for any view.
  void attachKeys(KeySource& keys) { keys_ = &keys; }

  /// True when the window holds `columns` by `rows` cells. Otherwise asks the
  /// terminal for that size without waiting for it: the view serves, or the
  /// notice until the window is made large enough.
  bool provideSize(int columns, int rows) override;
  void bell() override { terminal_.bell(); }

  /// How often a flood of keys is shown while it is being taken.
  static constexpr std::chrono::milliseconds floodRefreshInterval{100};

  /// Shows the model if it has changed since it was last shown, or a full repaint is due.
  void refresh();
  /// As refresh, but only when the screen was last shown floodRefreshInterval ago or longer.
  void refreshIfStale();
  /// Whether the window shows the model (whole or as a band), not the notice.
  bool showsModel() const;
  /// Takes the keys that are the display's: behind the notice every key (Esc
  /// throws WindowTooSmall), the keys that move a view smaller than the grid,
  /// and mouse events; a click on a choice of the model puts its keys into
  /// `typed`, to be handed out in place of the click. False for any other key.
  bool takeKey(const Key& key, std::vector<Key>& typed);
  /// Follows a change of the window's size and repaints everything at the next refresh.
  void windowResized();
  /// Repaints everything at the next refresh, whatever the terminal shows now.
  void repaintFully();

 private:
  /// Lays the view out for the window and the model's grid as they are now.
  void fitView();
  /// Moves the view by `step`; false when it shows every row.
  bool moveView(ViewStep step);
  void takePointer(const Key& key, std::vector<Key>& typed);

  CursesTerminal& terminal_;
  const TextScreen* model_ = nullptr;
  KeySource* keys_ = nullptr;
  CursesPainter painter_;
  GridView view_;
  std::optional<std::uint64_t> shownChange_;     ///< the model's changeCount last shown; nullopt: repaint due
  std::optional<std::uint64_t> followedChange_;  ///< the changeCount the view last followed the cursor for
  std::uint64_t shownClear_ = 0;                 ///< the model's clearCount last shown
  std::chrono::steady_clock::time_point shownAt_{};
};

}  // namespace zelkamo
