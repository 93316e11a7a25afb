#pragma once
// The program's screens that the README shows as pictures, read from the real
// program in a pseudo-terminal after the keys that lead to each.

#include <string>
#include <vector>

#include "tests/pictures/picture_comparison.hpp"
#include "tests/reliability/zelkamo_session.hpp"

namespace zelkamo::testing {

/// One pictured screen: its name, where the program waits when it shows it, and its picture.
struct PicturedScreen {
  std::string name;
  WaitingPlace place;
  std::string file;  ///< relative to the repository
};

/// The menu (doc/menu.png) and the result of menu 2 with the value 37 (doc/result.png).
const std::vector<PicturedScreen>& picturedScreens();

/// The pictured screen of this name; throws std::invalid_argument for another name.
const PicturedScreen& picturedScreen(const std::string& name);

/// The grid of 80 by 50 cells as the program shows it at `place` on an xterm
/// with 16 colours. Throws std::runtime_error when the program does not get there.
ShownScreen shownScreenAt(WaitingPlace place);

}  // namespace zelkamo::testing
