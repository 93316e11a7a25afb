// The zelkamo program in a pseudo-terminal of 80 by 50, as a user sees it:
// the first frame, one conversion, a new pass, the way out, and the report of
// a division by zero.
#include <gtest/gtest.h>
#include <termios.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/harness/pty_terminal.hpp"

namespace zelkamo::testing {
namespace {

// Terminal colour numbers of the PC colours that the screens use.
constexpr int red = 1;
constexpr int green = 2;
constexpr int blue = 4;
constexpr int lightGrey = 7;
constexpr int brightWhite = 15;

const std::string block = "\u2588";

std::string repeated(const std::string& text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += text;
  return result;
}

class DialogueEndToEnd : public ::testing::Test {
 protected:
  DialogueEndToEnd() : terminal_({ZELKAMO_BINARY}, PtyTerminal::Options{}) {}

  void SetUp() override { ASSERT_TRUE(waitForMenu()) << terminal_.screenText(); }

  /// Waits until the menu's choice field is drawn and the cursor waits in it.
  bool waitForMenu() {
    return terminal_.waitUntil([](const PtyTerminal& shown) {
      return shown.rowText(50).find("zum Beenden:[  ]") != std::string::npos && shown.cursorRow() == 50 &&
             shown.cursorColumn() == 68;
    });
  }

  /// Esc on its own: the program tells a lone Esc from the start of a key
  /// sequence by the pause behind it, so the pause comes before anything else is typed.
  void sendEscape() {
    terminal_.send("\x1B");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }

  /// The `count` cells of a row from `column` on, as UTF-8.
  std::string cellsText(int row, int column, int count) const {
    std::string text;
    for (int c = column; c < column + count; ++c) {
      const std::string cell = terminal_.cell(row, c).text;
      text += cell.empty() ? " " : cell;
    }
    return text;
  }

  ::testing::AssertionResult coloured(int row, int column, int count, int foreground, int background) const {
    for (int c = column; c < column + count; ++c) {
      const ScreenCell cell = terminal_.cell(row, c);
      if (cell.foreground != foreground || cell.background != background) {
        return ::testing::AssertionFailure() << "row " << row << ", column " << c << " is " << cell;
      }
    }
    return ::testing::AssertionSuccess();
  }

  void expectRestoredAfterExit(int exitCode) {
    EXPECT_EQ(terminal_.waitForExit(), exitCode);
    const termios modes = terminal_.modes();
    EXPECT_NE(modes.c_lflag & ECHO, 0u);
    EXPECT_NE(modes.c_lflag & ICANON, 0u);
    EXPECT_FALSE(terminal_.alternateScreen());
    EXPECT_TRUE(terminal_.cursorVisible());
  }

  PtyTerminal terminal_;
};

TEST_F(DialogueEndToEnd, FirstFrameShowsTheBlocksTheTitleAndTheMenu) {
  for (const auto& [row, column] : {std::pair{1, 1}, {1, 80}, {50, 1}, {50, 80}}) {
    EXPECT_EQ(terminal_.cell(row, column).text, block) << "row " << row << ", column " << column;
    EXPECT_TRUE(coloured(row, column, 1, red, lightGrey));
  }
  EXPECT_EQ(cellsText(1, 4, 28), " Zelkamo - Einheitenrechner ");
  EXPECT_TRUE(coloured(1, 4, 75, brightWhite, red));
  EXPECT_EQ(cellsText(2, 1, 80), block + " Temperatur....\u2551( 1)\u2502\u00B0F(Fahrenh)\u2500\u25BA \u00B0C         "
                                         "\u2551( 2)\u2502\u00B0C         \u2500\u25BA \u00B0F(Fahrenh) " + block);
  EXPECT_TRUE(coloured(2, 18, 30, blue, lightGrey));
  EXPECT_TRUE(coloured(2, 49, 30, red, lightGrey));
  EXPECT_EQ(cellsText(50, 9, 63), " W\u00E4hle die Umrechnungsart (1...96) oder [Esc] zum Beenden:[  ] ");
  EXPECT_EQ(terminal_.cursorRow(), 50);
  EXPECT_EQ(terminal_.cursorColumn(), 68);
}

TEST_F(DialogueEndToEnd, ConvertsAgainAndEndsWithTheTerminalRestored) {
  terminal_.send("2\r");
  ASSERT_TRUE(terminal_.waitForText("Umrechnung \u00B0C \u2500\u25BA \u00B0F(Fahrenh)")) << terminal_.screenText();
  terminal_.send("37\r");
  // The continue prompt is written last.
  const std::string continuePrompt = " [beliebige Taste]...Neue Berechnung \u2502 [Esc]...Zur\u00FCck zum Men\u00FC ";
  ASSERT_TRUE(terminal_.waitForText(continuePrompt)) << terminal_.screenText();
  EXPECT_EQ(cellsText(50, 10, 63), continuePrompt);
  EXPECT_EQ(cellsText(19, 15, 26), " 37 \u00B0C = 98.6 \u00B0F(Fahrenh) ");
  EXPECT_TRUE(coloured(19, 15, 26, brightWhite, green));

  terminal_.send("x");
  // A fresh pass: an empty field with the cursor in it, no result, no continue prompt.
  const std::string emptyValuePrompt = "Gib die Temperatur in \u00B0C ein : [                ]";
  const std::string frameRow = block + repeated(" ", 78) + block;
  ASSERT_TRUE(terminal_.waitUntil([&](const PtyTerminal& shown) {
    return shown.rowText(15).find(emptyValuePrompt) != std::string::npos && shown.rowText(19) == frameRow &&
           shown.cursorRow() == 15 && shown.cursorColumn() == 47;
  })) << "no fresh pass:\n"
      << terminal_.screenText();
  EXPECT_EQ(cellsText(50, 1, 80), repeated(block, 80));

  sendEscape();
  ASSERT_TRUE(waitForMenu()) << terminal_.screenText();
  sendEscape();
  expectRestoredAfterExit(0);
}

TEST_F(DialogueEndToEnd, DivisionByZeroIsReportedAndEndsTheProgramAfterAKey) {
  terminal_.send("5\r");
  ASSERT_TRUE(terminal_.waitForText("Gib den Spritverbrauch in miles/USgal ein : ")) << terminal_.screenText();
  terminal_.send("\r");
  ASSERT_TRUE(terminal_.waitForText("Division durch Null in Modul ZELKAMO  an Adresse ")) << terminal_.screenText();
  ASSERT_TRUE(terminal_.waitForText("Beliebige Taste zum Fortsetzen dr\u00FCcken")) << terminal_.screenText();
  EXPECT_EQ(terminal_.rowText(19).find("="), std::string::npos) << "a result line was written";
  // The report throws away keys typed before its prompt, so the key follows it.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  terminal_.send("x");
  expectRestoredAfterExit(1);
}

}  // namespace
}  // namespace zelkamo::testing
