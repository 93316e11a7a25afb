// Compares pictures with the program's screens, for scripts/screenshots.sh,
// which takes each picture again until it matches.
//
//   zelkamo_picture_check NAME PICTURE [NAME PICTURE...]
//       NAME is menu, result or menu80x24; exit 0 when every picture shows its screen,
//       1 with the differences on standard error when one does not, 2 on a wrong call
//   zelkamo_picture_check --xterm-resources
//       the palette the pictures are taken in, as xterm resources, one a line

#include <cstddef>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tests/pictures/pictured_screens.hpp"
#include "tests/pictures/xterm_palette.hpp"

namespace {

using namespace zelkamo::testing;

constexpr std::size_t shownAtMost = 20;

int usage() {
  std::cerr << "usage: zelkamo_picture_check NAME PICTURE [NAME PICTURE...] | --xterm-resources\n";
  return 2;
}

int check(const std::vector<std::string>& arguments) {
  std::vector<Picture> pictures;
  std::vector<ShownScreen> screens;
  for (std::size_t index = 0; index < arguments.size(); index += 2) {
    screens.push_back(shownScreenOf(picturedScreen(arguments[index])));
    pictures.push_back(readPng(arguments[index + 1]));
  }
  std::vector<Snapshot> snapshots;
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    snapshots.push_back({arguments[2 * index + 1], &pictures[index], &screens[index]});
  }
  const std::vector<std::string> found = differences(snapshots, xtermPalette());
  for (std::size_t index = 0; index < found.size() && index < shownAtMost; ++index) std::cerr << found[index] << '\n';
  if (found.size() > shownAtMost) std::cerr << "... " << found.size() - shownAtMost << " more\n";
  return found.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    if (arguments.size() == 1 && arguments[0] == "--xterm-resources") {
      for (const std::string& line : xtermPaletteResources()) std::cout << line << '\n';
      return 0;
    }
    if (arguments.empty() || arguments.size() % 2 != 0) return usage();
    return check(arguments);
  } catch (const std::exception& error) {
    std::cerr << "zelkamo_picture_check: " << error.what() << '\n';
    return 2;
  }
}
