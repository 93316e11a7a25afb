// The modes a program switched, read from its output: the last word counts,
// in a sequence of its own or in a list, and nothing else looks like one.

#include "testkit/harness/private_modes.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace zelkamo::testing {
namespace {

TEST(PrivateModeOn, TakesTheLastWordOnTheModeAlone) {
  const struct {
    std::string_view output;
    bool on;
  } cases[] = {
      {"", false},
      {"\x1b[?1006h", true},
      {"\x1b[?1006h\x1b[?1006l", false},
      {"\x1b[?1006l\x1b[?1006h", true},
      {"\x1b[?1000;1006h", true},
      {"\x1b[?1000;1006;1007h\x1b[?1007;1006l", false},
      {"\x1b[?10061h", false},
      {"\x1b[?1000h", false},
      {"\x1b[1006h", false},
      {"\x1b[?1006$p", false},
      {"\x1b[?1006h\x1b[?1006", true},
      {"text \x1b[?25l\x1b[?1006h more", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(privateModeOn(c.output, 1006), c.on) << ::testing::PrintToString(std::string(c.output));
  }
}

}  // namespace
}  // namespace zelkamo::testing
