// Formatted integers written on the text screen, one character at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/screen/number_writing.hpp"

namespace zelkamo {
namespace {

class NumberWriting : public ::testing::Test {
 protected:
  void moveTo(int row, int column) {
    screen.moveCursor(static_cast<std::int16_t>(row), static_cast<std::int16_t>(column));
  }
  std::string cellsAt(int row, int column, std::size_t count) const {
    return screen.rowText(row).substr(static_cast<std::size_t>(column - 1), count);
  }
  TextScreen screen{80, 50};
};

TEST_F(NumberWriting, FormattedMenuNumbers) {
  struct Case {
    const char* format;
    std::int16_t value;
    std::string written;
  };
  const std::vector<Case> cases = {
      {"(##)", 1, "( 1)"}, {"(##)", 95, "(95)"}, {"(##)", 96, "(96)"},
      {"##)", 1, " 1)"},   {"##)", 95, "95)"},   {"##)", 96, "96)"},
  };
  for (const Case& c : cases) {
    screen.clearScreen();
    moveTo(7, 30);
    writeFormattedInteger(screen, c.format, c.value);
    EXPECT_EQ(cellsAt(7, 30, c.written.size() + 1), c.written + ' ') << c.format << " with " << c.value;
    EXPECT_EQ(screen.cursorColumn(), 30 + static_cast<int>(c.written.size())) << c.format << " with " << c.value;
  }
}

TEST_F(NumberWriting, AFormattedIntegerIsWrittenOneCharacterAtATime) {
  // As one item "( 1)" would not fit in columns 78 to 80 and would start the next
  // row; written character by character only ")" wraps.
  moveTo(7, 78);
  writeFormattedInteger(screen, "(##)", 1);
  EXPECT_EQ(cellsAt(7, 78, 3), "( 1");
  EXPECT_EQ(cellsAt(8, 1, 2), ") ");
  EXPECT_EQ(screen.cursorRow(), 8);
  EXPECT_EQ(screen.cursorColumn(), 2);
}

}  // namespace
}  // namespace zelkamo
