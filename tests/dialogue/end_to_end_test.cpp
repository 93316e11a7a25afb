// The zelkamo program in a pseudo-terminal of 80 by 50, as a user sees it:
// the first frame, one conversion, a new pass, the way out, a fuel
// consumption of 0, which has no result and leaves the program running, and a
// text with a second point, which is no number.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "dialogue/palette.hpp"
#include "testkit/harness/pty_terminal.hpp"
#include "testkit/screen_texts/celsius_value_prompt.hpp"
#include "testkit/screen_texts/continue_prompt.hpp"
#include "testkit/screen_texts/menu_prompt.hpp"
#include "tests/support/terminal_given_back.hpp"

namespace zelkamo::testing {
namespace {

/// The terminal's number of a PC colour: the red and the blue bit trade places.
constexpr int terminalColourOf(int pcColour) {
  return (pcColour & 0b1010) | ((pcColour & 0b0001) << 2) | ((pcColour & 0b0100) >> 2);
}

/// The frame's full blocks show as blanks in their colour; the screen between
/// them as blanks on its background.
constexpr int frameFill = terminalColourOf(colourRole::frame.foreground);
constexpr int screenFill = terminalColourOf(colourRole::frame.background);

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
      return shown.rowText(50).find(menuPromptWithChoice()) != std::string::npos && shown.cursorRow() == 50 &&
             shown.cursorColumn() == menuChoiceColumn;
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

  ::testing::AssertionResult coloured(int row, int column, int count, ColourPair colours) const {
    const int foreground = terminalColourOf(colours.foreground);
    const int background = terminalColourOf(colours.background);
    for (int c = column; c < column + count; ++c) {
      const ScreenCell cell = terminal_.cell(row, c);
      if (cell.foreground != foreground || cell.background != background) {
        return ::testing::AssertionFailure() << "row " << row << ", column " << c << " is " << cell;
      }
    }
    return ::testing::AssertionSuccess();
  }

  /// Whether `count` cells of a row from `column` on show no glyph on `colour`,
  /// as the model's full blocks in that colour are drawn.
  ::testing::AssertionResult filled(int row, int column, int count, int colour) const {
    for (int c = column; c < column + count; ++c) {
      if (!filledWith(terminal_.cell(row, c), colour)) {
        return ::testing::AssertionFailure() << "row " << row << ", column " << c << " is " << terminal_.cell(row, c);
      }
    }
    return ::testing::AssertionSuccess();
  }

  /// Waits for a fresh pass: the value prompt with an empty field and the cursor
  /// in it, no result line and no continue prompt.
  bool waitForFreshPass(const std::string& emptyValuePrompt, int cursorColumn) {
    const std::string frameRow = repeated(" ", 80);
    return terminal_.waitUntil([&](const PtyTerminal& shown) {
      return shown.rowText(15).find(emptyValuePrompt) != std::string::npos && shown.rowText(19) == frameRow &&
             shown.cursorRow() == 15 && shown.cursorColumn() == cursorColumn && filled(50, 1, 80, frameFill);
    });
  }

  void expectRestoredAfterExit(int exitCode) {
    EXPECT_EQ(terminal_.waitForExit(), exitCode);
    EXPECT_TRUE(restoredTerminal(terminal_));
  }

  /// Esc back to the menu, Esc at the menu, and the terminal given back.
  void endFromTheConversionScreen() {
    sendEscape();
    ASSERT_TRUE(waitForMenu()) << terminal_.screenText();
    sendEscape();
    expectRestoredAfterExit(0);
  }

  PtyTerminal terminal_;
};

TEST_F(DialogueEndToEnd, FirstFrameShowsTheFrameTheTitleAndTheMenu) {
  // The model's frame is red full blocks on light grey; each shows as a blank on
  // red, which fills its cell whatever the font's block glyph looks like.
  EXPECT_TRUE(filled(1, 1, 3, frameFill));
  EXPECT_TRUE(filled(1, 79, 2, frameFill));
  EXPECT_TRUE(filled(50, 1, 8, frameFill));
  EXPECT_TRUE(filled(50, 72, 9, frameFill));
  EXPECT_EQ(cellsText(1, 4, 28), " Zelkamo - Einheitenrechner ");
  EXPECT_TRUE(coloured(1, 4, 75, colourRole::title));
  EXPECT_EQ(cellsText(2, 2, 78), " Temperatur....║( 1)│°F(Fahrenh)─► °C         ║( 2)│°C         ─► °F(Fahrenh) ");
  EXPECT_TRUE(filled(2, 1, 1, frameFill));
  EXPECT_TRUE(filled(2, 80, 1, frameFill));
  EXPECT_TRUE(coloured(2, 18, 30, colourRole::forwardEntry));
  EXPECT_TRUE(coloured(2, 49, 30, colourRole::backwardEntry));
  EXPECT_EQ(cellsText(50, 9, 63), std::string(menuPrompt) + "[  ] ");
  EXPECT_EQ(terminal_.cursorRow(), 50);
  EXPECT_EQ(terminal_.cursorColumn(), menuChoiceColumn);
}

TEST_F(DialogueEndToEnd, ConvertsAgainAndEndsWithTheTerminalRestored) {
  terminal_.send("2\r");
  ASSERT_TRUE(terminal_.waitForText("Umrechnung °C ─► °F(Fahrenh)")) << terminal_.screenText();
  terminal_.send("37\r");
  // The continue prompt is written last.
  ASSERT_TRUE(terminal_.waitForText(continuePrompt)) << terminal_.screenText();
  EXPECT_EQ(cellsText(50, 10, 63), continuePrompt);
  EXPECT_EQ(cellsText(19, 15, 26), " 37 °C = 98.6 °F(Fahrenh) ");
  EXPECT_TRUE(coloured(19, 15, 26, colourRole::resultLine));

  terminal_.send("x");
  ASSERT_TRUE(waitForFreshPass(celsiusPromptWithValue(), celsiusValueColumn)) << "no fresh pass:\n"
                                                                              << terminal_.screenText();
  EXPECT_TRUE(filled(19, 2, 78, screenFill));

  endFromTheConversionScreen();
}

TEST_F(DialogueEndToEnd, EmptyFuelConsumptionShowsWhyThereIsNoResultAndGoesOn) {
  terminal_.send("5\r");
  const std::string fuelPrompt = "Gib den Spritverbrauch in miles/USgal ein : [                ]";
  ASSERT_TRUE(waitForFreshPass(fuelPrompt, 60)) << terminal_.screenText();
  terminal_.send("\r");
  ASSERT_TRUE(terminal_.waitForText(continuePrompt)) << terminal_.screenText();
  const std::string message = " 0 miles/USgal = Wert darf nicht 0 sein (Division durch Null) ";
  EXPECT_EQ(cellsText(19, 15, static_cast<int>(message.size())), message);
  EXPECT_TRUE(coloured(19, 15, static_cast<int>(message.size()), colourRole::noResultLine));
  EXPECT_EQ(cellsText(50, 10, 63), continuePrompt);
  EXPECT_EQ(terminal_.waitForExit(std::chrono::milliseconds(200)), std::nullopt) << "the program ended";

  terminal_.send("x");
  ASSERT_TRUE(waitForFreshPass(fuelPrompt, 60)) << "no fresh pass:\n" << terminal_.screenText();
  endFromTheConversionScreen();
}

TEST_F(DialogueEndToEnd, TextWithASecondPointIsNoNumberAndTheNextDigitBeginsANewValue) {
  terminal_.send("2\r");
  ASSERT_TRUE(waitForFreshPass(celsiusPromptWithValue(), celsiusValueColumn)) << terminal_.screenText();
  terminal_.send("1.234,5\r");
  ASSERT_TRUE(terminal_.waitForText(continuePrompt)) << terminal_.screenText();
  const std::string refusal = " 1.234.5 ist keine Zahl (ein Punkt oder Komma zu viel) ";
  const int length = static_cast<int>(refusal.size());
  EXPECT_EQ(cellsText(19, 15, length), refusal);
  EXPECT_TRUE(coloured(19, 15, length, colourRole::noResultLine));
  EXPECT_TRUE(filled(19, 15 + length, 79 - 15 - length + 1, screenFill)) << "nothing converted behind it";

  terminal_.send("3");
  ASSERT_TRUE(terminal_.waitUntil([](const PtyTerminal& shown) {
    return shown.rowText(valuePromptRow).find(celsiusPromptWithValue("3")) != std::string::npos &&
           shown.rowText(19) == std::string(80, ' ');
  })) << "the digit does not begin a fresh value:\n"
      << terminal_.screenText();
  terminal_.send("7\r");
  ASSERT_TRUE(terminal_.waitForText(" 37 °C = 98.6 °F(Fahrenh) ")) << terminal_.screenText();
  endFromTheConversionScreen();
}

TEST_F(DialogueEndToEnd, NextValueTypedAtOnceAfterAResultIsConvertedWhole) {
  const std::string fuelPrompt = "Gib den Spritverbrauch in miles/USgal ein : [                ]";
  const std::string resultOf30 = " 30 miles/USgal = 7.8403333 l/100km ";
  const std::string resultOf25 = " 25 miles/USgal = 9.4084 l/100km ";
  const auto showsResult = [&](const std::string& line) {
    return terminal_.waitUntil([&](const PtyTerminal& shown) {
      return shown.rowText(19).find(line) != std::string::npos &&
             shown.rowText(50).find(continuePrompt) != std::string::npos;
    });
  };
  // The next value typed straight away, and typed after a letter that only asks for a new value.
  for (const std::string nextKeys : {"25\r", "x25\r"}) {
    SCOPED_TRACE(nextKeys);
    terminal_.send("5\r");
    ASSERT_TRUE(waitForFreshPass(fuelPrompt, 60)) << terminal_.screenText();
    terminal_.send("30\r");
    ASSERT_TRUE(showsResult(resultOf30)) << terminal_.screenText();
    terminal_.send(nextKeys);
    ASSERT_TRUE(showsResult(resultOf25)) << terminal_.screenText();
    sendEscape();
    ASSERT_TRUE(waitForMenu()) << "Esc after a result goes back to the menu:\n" << terminal_.screenText();
  }
  sendEscape();
  expectRestoredAfterExit(0);
}

TEST_F(DialogueEndToEnd, AltEscInTheValueFieldIsDiscarded) {
  const std::string fieldWith37 = celsiusPromptWithValue("37");
  terminal_.send("2\r");
  ASSERT_TRUE(waitForFreshPass(celsiusPromptWithValue(), celsiusValueColumn)) << terminal_.screenText();
  terminal_.send("37");
  ASSERT_TRUE(terminal_.waitForText(fieldWith37)) << terminal_.screenText();
  terminal_.send("\x1B\x1B");  // Alt+Esc: both bytes in one write
  terminal_.settle();
  EXPECT_EQ(terminal_.rowText(15).find(fieldWith37), 14u) << "the value field changed:\n" << terminal_.screenText();
  EXPECT_EQ(terminal_.cursorRow(), 15);
  EXPECT_EQ(terminal_.cursorColumn(), celsiusValueColumn + 2);
  terminal_.send("\r");
  ASSERT_TRUE(terminal_.waitForText(" 37 °C = 98.6 °F(Fahrenh) ")) << terminal_.screenText();
  endFromTheConversionScreen();
}

}  // namespace
}  // namespace zelkamo::testing
