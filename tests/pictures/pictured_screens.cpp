/*
 * Produces the screens that pictures are held against by running the program in a pseudo-terminal,
 * driving it to a named waiting place and copying the grid once output has settled. The table of
 * pictures gives the place and the height.
 */
#include "tests/pictures/pictured_screens.hpp"

#include <stdexcept>

namespace zelkamo::testing {

const std::vector<PicturedScreen>& picturedScreens() {
  // Static, so the references handed out by both lookups stay valid until the program ends.
  static const std::vector<PicturedScreen> screens = {
      {"menu", WaitingPlace::Menu, "doc/menu.png"},
      {"result", WaitingPlace::ResultKey, "doc/result.png"},
      {"menu80x24", WaitingPlace::Menu, "doc/menu-80x24.png", 24},
  };
  return screens;
}

const PicturedScreen& picturedScreen(const std::string& name) {
  for (const PicturedScreen& screen : picturedScreens()) {
    if (screen.name == name) return screen;
  }
  throw std::invalid_argument("no pictured screen \"" + name + "\"");
}

ShownScreen shownScreenOf(const PicturedScreen& pictured) {
  PtyTerminal terminal = startZelkamo();
  if (const auto reached = reach(terminal, pictured.place); !reached) {
    throw std::runtime_error("the program did not reach " + nameOf(pictured.place) + ": " + reached.message());
  }
  terminal.settle();
  // Resized only after the place is reached, then settled again, so that the cells and cursor read
  // below belong to the new height.
  if (pictured.rows != terminal.rows()) {
    terminal.resize(terminal.columns(), pictured.rows);
    terminal.settle();
  }
  ShownScreen screen{.columns = 80,
                     .rows = pictured.rows,
                     .cells = {},
                     .cursorRow = terminal.cursorRow(),
                     .cursorColumn = terminal.cursorColumn()};
  // Row by row, the order in which the comparison indexes cells: row 2, column 1 lands at 80.
  for (int row = 1; row <= screen.rows; ++row) {
    for (int column = 1; column <= screen.columns; ++column) screen.cells.push_back(terminal.cell(row, column));
  }
  return screen;
}

}  // namespace zelkamo::testing
