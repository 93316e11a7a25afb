// The colours the screens show, by role, as PC palette numbers: the other
// dialogue tests take their expected colours from the palette, so this table
// is what keeps a hue from changing unnoticed.
#include "dialogue/palette.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zelkamo {
namespace {

struct RoleColours {
  std::string role;
  ColourPair pair;
  std::int16_t foreground;
  std::int16_t background;
};

TEST(DialoguePalette, EachRoleHasItsForegroundAndBackground) {
  const RoleColours roles[] = {
      {"frame", colourRole::frame, 4, 7},
      {"title", colourRole::title, 15, 4},
      {"rulesAndGroupNames", colourRole::rulesAndGroupNames, 0, 7},
      {"forwardEntry", colourRole::forwardEntry, 1, 7},
      {"backwardEntry", colourRole::backwardEntry, 4, 7},
      {"choicePrompt", colourRole::choicePrompt, 15, 1},
      {"boxHeadingAndPrompt", colourRole::boxHeadingAndPrompt, 0, 7},
      {"valueField", colourRole::valueField, 15, 1},
      {"resultLine", colourRole::resultLine, 15, 2},
      {"noResultLine", colourRole::noResultLine, 14, 4},
      {"continuePrompt", colourRole::continuePrompt, 15, 1},
  };
  for (const RoleColours& role : roles) {
    EXPECT_EQ(role.pair.foreground, role.foreground) << role.role;
    EXPECT_EQ(role.pair.background, role.background) << role.role;
  }
  EXPECT_EQ(colourRole::menuBackground, 7);
}

}  // namespace
}  // namespace zelkamo
