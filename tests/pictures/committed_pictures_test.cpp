// The README's pictures against the program as it is now: a change to the menu,
// the result screen or the view of a low window without new pictures (bash
// scripts/screenshots.sh) fails here.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/pictures/pictured_screens.hpp"
#include "tests/pictures/xterm_palette.hpp"

namespace zelkamo::testing {
namespace {

Picture committedPicture(const PicturedScreen& pictured) {
  return readPng(std::string(ZELKAMO_SOURCE_DIR) + "/" + pictured.file);
}

/// Whether the comparison finds nothing; else its first differences.
::testing::AssertionResult match(const std::vector<Snapshot>& snapshots) {
  const std::vector<std::string> found = differences(snapshots, xtermPalette());
  if (found.empty()) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << found.size() << " differences, the first:";
  for (std::size_t index = 0; index < found.size() && index < 20; ++index) failure << "\n  " << found[index];
  return failure;
}

TEST(CommittedPictures, ShowTheProgramsScreens) {
  std::vector<Picture> pictures;
  std::vector<ShownScreen> screens;
  for (const PicturedScreen& pictured : picturedScreens()) {
    pictures.push_back(committedPicture(pictured));
    screens.push_back(shownScreenOf(pictured));
  }
  std::vector<Snapshot> snapshots;
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    snapshots.push_back({picturedScreens()[index].file, &pictures[index], &screens[index]});
  }
  EXPECT_TRUE(match(snapshots)) << "\nre-take the pictures with: bash scripts/screenshots.sh";
}

TEST(CommittedPictures, DoNotPassForEachOther) {
  const Picture menu = committedPicture(picturedScreen("menu"));
  const ShownScreen result = shownScreenOf(picturedScreen("result"));
  EXPECT_FALSE(match({{"doc/menu.png as the result", &menu, &result}}));
}

}  // namespace
}  // namespace zelkamo::testing
