// The emulator shows what the program wrote whatever pieces the pseudo-terminal
// was read in: a UTF-8 character split between two reads is one cell.

#include "testkit/harness/terminal_emulator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zelkamo::testing {
namespace {

constexpr std::string_view row = "a\u2502\u00B2b\U0001F600c|";  // 1-, 3-, 2-, 1-, 4-byte characters

std::string rowFedSplitAt(std::size_t split) {
  TerminalEmulator emulator(2, 20, [](std::string_view) {});
  emulator.feed(row.substr(0, split));
  emulator.feed(row.substr(split));
  return emulator.rowText(1);
}

TEST(TerminalEmulator, ShowsACharacterSplitBetweenTwoReadsInItsOwnCell) {
  const std::string whole = rowFedSplitAt(0);
  ASSERT_NE(whole.find("a\u2502\u00B2b"), std::string::npos) << whole;
  for (std::size_t split = 1; split < row.size(); ++split)
    EXPECT_EQ(rowFedSplitAt(split), whole) << "split at " << split;
}

TEST(TerminalEmulator, ShowsACharacterFedAByteAtATime) {
  TerminalEmulator emulator(2, 20, [](std::string_view) {});
  for (const char byte : row) emulator.feed(std::string_view(&byte, 1));
  EXPECT_EQ(emulator.rowText(1), rowFedSplitAt(0));
}

}  // namespace
}  // namespace zelkamo::testing
