// Numbers written on the text screen: the number text as one item under the
// row-fit rule, formatted integers one character at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/screen/number_writing.hpp"
#include "runtime/number_texts/number_text.hpp"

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

constexpr double sixteenDigits = 1234567890123456.0;
const std::string sixteenDigitsText = " 1234567890123456 ";

TEST_F(NumberWriting, ANumberThatDoesNotFitTheRowStartsOnTheNextRow) {
  moveTo(19, 70);
  printNumberText(screen, sixteenDigits);
  EXPECT_EQ(screen.rowText(19), std::string(80, ' '));
  EXPECT_EQ(cellsAt(20, 1, 19), sixteenDigitsText + ' ');
  EXPECT_EQ(screen.cursorRow(), 20);
  EXPECT_EQ(screen.cursorColumn(), 19) << "the cursor stands behind the trailing blank";
}

TEST_F(NumberWriting, ANumberThatFitsStaysOnItsRow) {
  for (const int column : {1, 15, 63}) {
    moveTo(19, column);
    printNumberText(screen, sixteenDigits);
    EXPECT_EQ(cellsAt(19, column, sixteenDigitsText.size()), sixteenDigitsText) << "column " << column;
    EXPECT_EQ(screen.cursorRow(), 19) << "column " << column;
    EXPECT_EQ(screen.cursorColumnOrPastEnd(), column + static_cast<int>(sixteenDigitsText.size()))
        << "column " << column;
  }
}

TEST_F(NumberWriting, AtColumnOneTheNumberIsNeverMovedEvenOnANarrowGrid) {
  screen.setScreenSize(10, 5);
  screen.moveCursor(2, 1);
  printNumberText(screen, sixteenDigits);
  EXPECT_EQ(screen.rowText(2), sixteenDigitsText.substr(0, 10));
  EXPECT_EQ(screen.rowText(3).substr(0, 8), sixteenDigitsText.substr(10));
}

TEST_F(NumberWriting, TheTextWrittenIsTheNumberText) {
  for (const double value : {0.0, -2.5, 512.07, 1e-5}) {
    moveTo(5, 1);
    printNumberText(screen, value);
    const std::string expected = numberText(value);
    EXPECT_EQ(cellsAt(5, 1, expected.size()), expected) << "value " << value;
    EXPECT_EQ(screen.cursorColumn(), 1 + static_cast<int>(expected.size())) << "value " << value;
  }
}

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
