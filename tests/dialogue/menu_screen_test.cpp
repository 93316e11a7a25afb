// The menu screen, drawn from the catalogue, and its choice prompt.
#include "dialogue/menu_screen.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/program_state.hpp"
#include "testkit/screen_texts/menu_prompt.hpp"
#include "tests/dialogue/dialogue_test_support.hpp"
#include "tests/dialogue/expected_screens.hpp"

namespace zelkamo::testing {
namespace {

// Plays scripted keys into runMenu and checks the number it returns, the screen it leaves and the
// snapshots taken before each key. The catalogue has to be in the state before runMenu draws, so
// the fixture loads it ahead of each test. Drawing tests send a lone Esc, which ends the prompt
// right after the first frame. The parameterised cases and the last two tests follow typed text
// through the two-character field to an accepted number, a refusal or Esc.
class DialogueMenu : public DialogueTest {
 protected:
  void SetUp() override { loadCatalogueInto(state); }

  ProgramState state;
};

TEST_F(DialogueMenu, ShowsEveryRecordInItsRowAndColumns) {
  // Starting with 25 rows makes the check for the cursor on row 50 prove that runMenu resized the
  // screen.
  screen = TextScreen(80, 25);  // the menu sets the size itself
  const std::optional<std::int16_t> choice = runMenu(screen, play(KeyScript().type("\x1B")), state);

  EXPECT_FALSE(choice.has_value());
  // One snapshot is kept per key taken, so a single Esc must leave exactly one.
  ASSERT_EQ(keys().screens().size(), 1u);
  EXPECT_TRUE(showsExactly(keys().screens()[0], expectedMenu(state.catalogue)));
  EXPECT_EQ(screen.cursorRow(), 50);
  EXPECT_EQ(screen.cursorColumnOrPastEnd(), menuChoiceColumn);
  EXPECT_TRUE(screen.cursorVisible());
}

TEST_F(DialogueMenu, RowsTwoAndFortyNineReadInFull) {
  runMenu(screen, play(KeyScript().type("\x1B")), state);

  EXPECT_EQ(textAt(screen, 2, 3, 76),
            "Temperatur....║( 1)│°F(Fahrenh)─► °C         ║( 2)│°C         ─► °F(Fahrenh)"_cp850.view());
  EXPECT_EQ(textAt(screen, 49, 3, 76),
            "Winkel........║(95)│rad(Radian)─►  ° (Grad)  ║(96)│ ° (Grad)  ─► rad(Radian)"_cp850.view());
  // The row adds up to 80 cells: 8 blocks, 58 of prompt text, 5 for the field with its blank, and
  // 9 blocks.
  EXPECT_EQ(screen.rowText(50),
            std::string(8, U'█'_cp850) + std::string(menuPromptCp850) + "[  ] " + std::string(9, U'█'_cp850));
}

TEST_F(DialogueMenu, NamesStandOnlyOnTheFirstRowOfEachGroup) {
  runMenu(screen, play(KeyScript().type("\x1B")), state);

  // Keyed by screen row. Row r holds records 2r-3 and 2r-2, so row 2 shows 1 and 2, and row 49
  // shows 95 and 96.
  const std::map<int, std::string_view> names = {
      {2, "Temperatur...."},        {4, "Spritverbrauch"},  {5, "Geschwindigkt."},  {8, "Länge........."_cp850},
      {13, "Fläche........"_cp850}, {19, "Volumen......."}, {24, "Druck........."}, {26, "Kraft........."},
      {29, "Drehmoment...."},       {31, "Masse........."}, {35, "Leistung......"}, {41, "Energie/Arbeit"},
      {46, "Volumenstrom.."},       {48, "Massenstrom..."}, {49, "Winkel........"}};
  const std::string noName(14, ' ');
  for (int row = 2; row <= 49; ++row) {
    const auto name = names.find(row);
    // A row missing from the map must show 14 blanks: row 3 still belongs to the group named on
    // row 2.
    const std::string_view expected = name == names.end() ? std::string_view(noName) : name->second;
    EXPECT_EQ(textAt(screen, row, 3, 14), expected) << "row " << row;
  }
}

TEST_F(DialogueMenu, DrawsEverythingAnewWhateverTheScreenHeld) {
  // Odd colours and stray text would survive in some cell if the menu relied on a blank screen.
  screen.setColours(3, 5);
  screen.writeText("left over");

  runMenu(screen, play(KeyScript().type("\x1B")), state);

  EXPECT_TRUE(showsExactly(screen, expectedMenu(state.catalogue)));
}

struct ChoiceCase : NamedCase {
  const char* typed;
  std::optional<std::int16_t> accepted;  ///< nullopt: refused and asked for again
};

class DialogueMenuChoice : public DialogueMenu, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(DialogueMenuChoice, AcceptsOnlyNumbersOfTheMenu) {
  const ChoiceCase& c = GetParam();
  // A refused choice gets a second round of the prompt, which Esc ends.
  const std::optional<std::int16_t> choice =
      runMenu(screen, play(KeyScript().type(c.typed).type("\r").type("\x1B")), state);

  EXPECT_EQ(choice, c.accepted);
  if (c.accepted) {
    // The scripted Esc is the one step left over when Enter accepts the choice.
    EXPECT_EQ(keys().remainingSteps(), 1u) << "the prompt asked again after an accepted choice";
    return;
  }
  // The first snapshot precedes the first typed key; the last precedes the Esc, after the refusal
  // has redrawn the prompt.
  const TextScreen& firstRound = keys().screens().front();
  const TextScreen& secondRound = keys().screens().back();
  EXPECT_TRUE(showsExactly(secondRound, expectedMenu(state.catalogue))) << "the second round starts as the first";
  EXPECT_EQ(secondRound.cursorColumnOrPastEnd(), menuChoiceColumn);
  EXPECT_EQ(firstRound.rowText(50), secondRound.rowText(50));
}

// Text is rounded to a whole number, ties going to even, and must then lie in 1 to 96: ".9" gives
// 1, but ".5" gives 0 and is refused. With "1.4" the field is full at "1.", so the 4 replaces the
// point and 14 is chosen.
INSTANTIATE_TEST_SUITE_P(
    Texts, DialogueMenuChoice,
    ::testing::Values(ChoiceCase{"One", "1", 1}, ChoiceCase{"NinetySix", "96", 96}, ChoiceCase{"LeadingZero", "01", 1},
                      ChoiceCase{"TrailingPoint", "1.", 1}, ChoiceCase{"CommaAsPoint", "2,", 2},
                      ChoiceCase{"PointNineRoundsUp", ".9", 1}, ChoiceCase{"ThirdKeyReplacesTheLast", "1.4", 14},
                      ChoiceCase{"PointFiveRoundsToEvenZero", ".5", std::nullopt},
                      ChoiceCase{"Zero", "0", std::nullopt}, ChoiceCase{"DoubleZero", "00", std::nullopt},
                      ChoiceCase{"Empty", "", std::nullopt}, ChoiceCase{"OnlyAPoint", ".", std::nullopt},
                      ChoiceCase{"TwoPoints", "..", std::nullopt}, ChoiceCase{"NinetySeven", "97", std::nullopt},
                      ChoiceCase{"NinetyNine", "99", std::nullopt}),
    caseName);

// 12 would be a valid choice, yet without Enter it is not returned. The digits stay in the field,
// and the prompt's colours stay set on the screen.
TEST_F(DialogueMenu, EscapeEndsThePromptWhateverWasTyped) {
  EXPECT_EQ(runMenu(screen, play(KeyScript().type("12\x1B")), state), std::nullopt);
  EXPECT_EQ(textAt(screen, 50, 67, 4), "[12]");
  EXPECT_EQ(screen.foreground(), colourRole::choicePrompt.foreground);
  EXPECT_EQ(screen.background(), colourRole::choicePrompt.background);
}

TEST_F(DialogueMenu, RefusedChoicesAreAskedForAgainUntilOneFits) {
  // Four refusals in a row: 0, 97, an empty field, and .5, which rounds to 0. Each round starts
  // with an empty field, so 42 is read on its own.
  EXPECT_EQ(runMenu(screen, play(KeyScript().type("0\r97\r\r.5\r42\r")), state), 42);
  EXPECT_EQ(keys().remainingSteps(), 0u);
}

}  // namespace
}  // namespace zelkamo::testing
