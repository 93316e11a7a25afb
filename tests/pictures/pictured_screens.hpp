#pragma once
// The program's screens that the README shows as pictures, read from the real
// program in a pseudo-terminal after the keys that lead to each.

#include <string>
#include <vector>

#include "tests/pictures/picture_comparison.hpp"
#include "tests/reliability/zelkamo_session.hpp"

namespace zelkamo::testing {

/// One pictured screen: its name, where the program waits when it shows it,
/// its picture, and the rows of the 80 columns wide window it is shown in.
struct PicturedScreen {
  std::string name;
  WaitingPlace place;
  std::string file;  ///< relative to the repository
  int rows = 50;
};

/// The menu (doc/menu.png), the result of menu 2 with the value 37
/// (doc/result.png), and the menu in a window of 80 by 24 (doc/menu-80x24.png).
const std::vector<PicturedScreen>& picturedScreens();

/// The pictured screen of this name; throws std::invalid_argument for another name.
const PicturedScreen& picturedScreen(const std::string& name);

/// The window of 80 columns as the program shows the pictured screen on an
/// xterm with 16 colours: reached at 80 by 50, then the window given its rows.
/// Throws std::runtime_error when the program does not get there.
ShownScreen shownScreenOf(const PicturedScreen& pictured);

}  // namespace zelkamo::testing
