// The whole dialogue between the menu and the conversion screen, driven by
// scripted keys from the start to Esc at the menu.
#include "dialogue/program_flow.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/conversion_catalogue.hpp"
#include "tests/dialogue/dialogue_test_support.hpp"
#include "tests/dialogue/expected_screens.hpp"

namespace zelkamo::testing {
namespace {

constexpr std::string_view celsiusHeading = "Umrechnung °C ─► °F(Fahrenh)"_cp850;
constexpr std::string_view celsiusPrompt = "Gib die Temperatur in °C ein : "_cp850;
constexpr std::string_view fahrenheitHeading = "Umrechnung °F(Fahrenh) ─► °C"_cp850;
constexpr std::string_view fahrenheitPrompt = "Gib die Temperatur in °F(Fahrenh) ein : "_cp850;

/// A screen that a walk through the dialogue must show just before one of its keys is taken.
struct Checkpoint {
  const char* name;
  std::size_t keyIndex;
  ExpectedScreen screen;
};

class DialogueFlow : public DialogueTest {
 protected:
  /// Every cell blank in the choice prompt's colours, as Esc at the menu leaves the screen.
  static ::testing::AssertionResult clearedInPromptColours(const TextScreen& shown) {
    for (int row = 1; row <= shown.rows(); ++row) {
      for (int column = 1; column <= shown.columns(); ++column) {
        if (shown.cell(row, column) != Cell{' ', attributeOf(colourRole::choicePrompt)}) {
          return ::testing::AssertionFailure() << "row " << row << ", column " << column << " is not cleared";
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  /// Plays the keys from the first menu to Esc there, and checks the screen at
  /// each checkpoint and the cleared screen at the end.
  void expectWalk(const std::string& walk, const std::vector<Checkpoint>& checkpoints) {
    runDialogue(screen, play(KeyScript().type(walk)));

    ASSERT_EQ(keys().screens().size(), walk.size());
    for (const Checkpoint& checkpoint : checkpoints) {
      EXPECT_TRUE(showsExactly(keys().screens()[checkpoint.keyIndex], checkpoint.screen)) << checkpoint.name;
    }
    EXPECT_TRUE(clearedInPromptColours(screen));
  }

  const ConversionCatalogue catalogue = loadCatalogue();
};

TEST_F(DialogueFlow, EscapeAtTheFirstPromptClearsTheScreenAndReturns) {
  screen = TextScreen(80, 25, 25, 1);
  runDialogue(screen, play(KeyScript().type("\x1B")));

  ASSERT_EQ(keys().screens().size(), 1u);
  EXPECT_TRUE(showsExactly(keys().screens()[0], expectedMenu(catalogue)));
  EXPECT_TRUE(clearedInPromptColours(screen));
  EXPECT_EQ(screen.rows(), 50);
}

TEST_F(DialogueFlow, WalksBetweenMenuAndConversionScreen) {
  // Refused choice, menu 2, 37, a key for a new pass, Esc in the value field,
  // menu 1, 212, Esc after the result, Esc at the menu.
  const std::string walk =
      "0\r2\r37\rx\x1B"
      "1\r212\r\x1B\x1B";
  const std::vector<Checkpoint> checkpoints = {
      {"menu before the first key", 0, expectedMenu(catalogue)},
      {"menu again after the refused 0", 2, expectedMenu(catalogue)},
      {"conversion 2 waiting for a value", 4, expectedConversion(celsiusHeading, celsiusPrompt, "", std::nullopt)},
      {"the result of 37", 7,
       expectedConversion(celsiusHeading, celsiusPrompt, "37", " 37 °C = 98.6 °F(Fahrenh) "_cp850)},
      {"a fresh pass of conversion 2", 8, expectedConversion(celsiusHeading, celsiusPrompt, "", std::nullopt)},
      {"the menu after Esc in the value field", 9, expectedMenu(catalogue)},
      {"conversion 1, the new choice", 11, expectedConversion(fahrenheitHeading, fahrenheitPrompt, "", std::nullopt)},
      {"the result of 212", 15,
       expectedConversion(fahrenheitHeading, fahrenheitPrompt, "212", " 212 °F(Fahrenh) = 100 °C "_cp850)},
      {"the menu after Esc following a result", 16, expectedMenu(catalogue)},
  };

  expectWalk(walk, checkpoints);
  EXPECT_EQ(keys().takesWithoutWaiting(), 0) << "the dialogue polled instead of waiting";
}

TEST_F(DialogueFlow, X87ZeroFuelConsumptionKeepsTheDialogueGoing) {
  // Menu 5, Enter on the empty field, a key for a new pass, Esc in the value
  // field, Esc at the menu.
  const std::string walk = "5\r\rx\x1B\x1B";
  constexpr std::string_view fuelHeading = "Umrechnung miles/USgal ─► l/100km"_cp850;
  constexpr std::string_view fuelPrompt = "Gib den Spritverbrauch in miles/USgal ein : ";
  constexpr std::string_view noResultLine = " 0 miles/USgal = Wert darf nicht 0 sein (Division durch Null) ";
  const std::vector<Checkpoint> checkpoints = {
      {"the reason in place of a result", 3,
       expectedConversion(fuelHeading, fuelPrompt, "", noResultLine, colourRole::noResultLine)},
      {"a fresh pass of conversion 5", 4, expectedConversion(fuelHeading, fuelPrompt, "", std::nullopt)},
      {"the menu after Esc in the value field", 5, expectedMenu(catalogue)},
  };

  expectWalk(walk, checkpoints);
}

TEST_F(DialogueFlow, KeyAfterAResultThatBeginsAValueIsItsFirstCharacter) {
  constexpr std::string_view fuelHeading = "Umrechnung miles/USgal ─► l/100km"_cp850;
  constexpr std::string_view fuelPrompt = "Gib den Spritverbrauch in miles/USgal ein : ";
  const auto fuel = [&](std::string_view entry, std::optional<std::string_view> result) {
    return expectedConversion(fuelHeading, fuelPrompt, entry, result);
  };
  const auto celsius = [&](std::string_view entry, std::optional<std::string_view> result) {
    return expectedConversion(celsiusHeading, celsiusPrompt, entry, result);
  };
  struct Walk {
    const char* name;
    std::string keys;
    std::vector<Checkpoint> checkpoints;
  };
  // Each walk ends with Esc after the last result, which goes back to the menu, and Esc there.
  const std::vector<Walk> walks = {
      {"menu 5, 30, then 25 typed at once",
       "5\r30\r25\r\x1B\x1B",
       {{"the 2 that ended the wait stands in the new field", 6, fuel("2", std::nullopt)},
        {"the result of 25", 8, fuel("25", " 25 miles/USgal = 9.4084 l/100km ")},
        {"the menu after Esc following the result", 9, expectedMenu(catalogue)}}},
      {"menu 5, 30, a letter, then 25",
       "5\r30\rx25\r\x1B\x1B",
       {{"the letter gives an empty field", 6, fuel("", std::nullopt)},
        {"the result of 25", 9, fuel("25", " 25 miles/USgal = 9.4084 l/100km ")}}},
      {"a comma typed at once is the point",
       "2\r37\r,5\r\x1B\x1B",
       {{"the comma shows as a point", 6, celsius(".", std::nullopt)},
        {"the result of .5", 8, celsius(".5", " .5 °C = 32.9 °F(Fahrenh) "_cp850)}}},
      {"a minus typed at once is the sign",
       "2\r37\r-40\r\x1B\x1B",
       {{"the result of -40", 9, celsius("-40", "-40 °C = -40 °F(Fahrenh) "_cp850)}}},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.name);
    expectWalk(walk.keys, walk.checkpoints);
  }
}

TEST_F(DialogueFlow, EndOfInputPassesThrough) {
  EXPECT_THROW(runDialogue(screen, play(KeyScript().type("2\r3"))), EndOfInput);
}

}  // namespace
}  // namespace zelkamo::testing
