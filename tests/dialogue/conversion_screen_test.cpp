// The conversion screen: box, heading, value prompt, result line, continue
// prompt and the key after a result.
#include "dialogue/conversion_screen.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/errors/runtime_error.hpp"
#include "dialogue/program_state.hpp"
#include "tests/dialogue/dialogue_test_support.hpp"
#include "tests/dialogue/expected_screens.hpp"

namespace zelkamo::testing {
namespace {

class DialogueConversion : public DialogueTest {
 protected:
  void SetUp() override { loadCatalogueInto(state); }

  ProgramState state;
};

struct ConversionCase : NamedCase {
  std::int16_t menuNumber;
  const char* typed;
  const char* heading;  ///< row 6 from column 25
  const char* prompt;   ///< row 15 from column 15, up to the field
  const char* entry;    ///< what the field shows
  const char* result;   ///< row 19 from column 15
};

class DialogueConversionCases : public DialogueConversion, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(DialogueConversionCases, ShowsTheConversionAndItsResult) {
  const ConversionCase& c = GetParam();
  const PassOutcome outcome =
      runConversionPass(screen, play(KeyScript().type(c.typed).type("\r").type("x")), state, c.menuNumber);

  EXPECT_EQ(outcome, PassOutcome::NewCalculation);
  const ExpectedScreen expected = expectedConversion(c.heading, c.prompt, c.entry, c.result);
  EXPECT_TRUE(showsExactly(keys().screens().back(), expected)) << "while waiting for the key after the result";
  EXPECT_TRUE(showsExactly(screen, expected)) << "after the key";
  EXPECT_EQ(state.recordIndex, (c.menuNumber + 1) / 2);
}

// Texts in code page 850: \xF8 is °, \xFD is ², \xC4\x10 the arrow.
INSTANTIATE_TEST_SUITE_P(
    MenuNumbers, DialogueConversionCases,
    ::testing::Values(
        ConversionCase{{"CelsiusToFahrenheit"}, 2, "37", "Umrechnung \xF8" "C \xC4\x10 \xF8" "F(Fahrenh)",
                       "Gib die Temperatur in \xF8" "C ein : ", "37", " 37 \xF8" "C = 98.6 \xF8" "F(Fahrenh) "},
        ConversionCase{{"FahrenheitToCelsiusFieldAtColumn55"}, 1, "212", "Umrechnung \xF8" "F(Fahrenh) \xC4\x10 \xF8" "C",
                       "Gib die Temperatur in \xF8" "F(Fahrenh) ein : ", "212", " 212 \xF8" "F(Fahrenh) = 100 \xF8" "C "},
        ConversionCase{{"RadianToDegreesKeepsTheLeadingBlank"}, 95, "1", "Umrechnung rad(Radian) \xC4\x10  \xF8 (Grad)",
                       "Gib den Winkel in rad(Radian) ein : ", "1", " 1 rad(Radian) = 57.2958  \xF8 (Grad) "},
        ConversionCase{{"DegreesToRadian"}, 96, "57.2958", "Umrechnung  \xF8 (Grad) \xC4\x10 rad(Radian)",
                       "Gib den Winkel in  \xF8 (Grad) ein : ", "57.2958", " 57.2958  \xF8 (Grad) = 1 rad(Radian) "},
        ConversionCase{{"KelvinToCelsiusNegativeResult"}, 3, "0", "Umrechnung K (Kelvin) \xC4\x10 \xF8" "C",
                       "Gib die Temperatur in K (Kelvin) ein : ", "0", " 0 K (Kelvin) = -273.15 \xF8" "C "},
        ConversionCase{{"FuelBackward"}, 6, "10", "Umrechnung l/100km \xC4\x10 miles/USgal",
                       "Gib den Spritverbrauch in l/100km ein : ", "10", " 10 l/100km = 23.521 miles/USgal "},
        ConversionCase{{"SquareMetresToHectares"}, 30, "10000", "Umrechnung m\xFD \xC4\x10 ha",
                       "Gib die Fl\x84" "che in m\xFD ein : ", "10000", " 10000 m\xFD = 1 ha "},
        ConversionCase{{"LeadingAndTrailingZerosAreNotEchoed"}, 2, "007.50", "Umrechnung \xF8" "C \xC4\x10 \xF8" "F(Fahrenh)",
                       "Gib die Temperatur in \xF8" "C ein : ", "007.50", " 7.5 \xF8" "C = 45.5 \xF8" "F(Fahrenh) "},
        ConversionCase{{"SecondPointEndsTheNumber"}, 2, "1.2.3", "Umrechnung \xF8" "C \xC4\x10 \xF8" "F(Fahrenh)",
                       "Gib die Temperatur in \xF8" "C ein : ", "1.2.3", " 1.2 \xF8" "C = 34.16 \xF8" "F(Fahrenh) "},
        ConversionCase{{"CommaTypedAsPoint"}, 2, "0,5", "Umrechnung \xF8" "C \xC4\x10 \xF8" "F(Fahrenh)",
                       "Gib die Temperatur in \xF8" "C ein : ", "0.5", " .5 \xF8" "C = 32.9 \xF8" "F(Fahrenh) "},
        ConversionCase{{"EmptyEntryIsZero"}, 2, "", "Umrechnung \xF8" "C \xC4\x10 \xF8" "F(Fahrenh)",
                       "Gib die Temperatur in \xF8" "C ein : ", "", " 0 \xF8" "C = 32 \xF8" "F(Fahrenh) "}),
    caseName);

struct ContinueCase : NamedCase {
  KeyScript key;
  PassOutcome outcome;
};

class DialogueConversionContinue : public DialogueConversion, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(DialogueConversionContinue, OnlyEscapeGoesBackToTheMenu) {
  const ContinueCase& c = GetParam();
  KeyScript script = KeyScript().type("37\r");
  for (const auto& step : c.key.steps()) {
    if (step) script.press(*step);
  }
  EXPECT_EQ(runConversionPass(screen, play(script), state, 2), c.outcome);
  EXPECT_EQ(keys().remainingSteps(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogueConversionContinue,
    ::testing::Values(ContinueCase{{"Escape"}, KeyScript().type("\x1B"), PassOutcome::BackToMenu},
                      ContinueCase{{"Enter"}, KeyScript().type("\r"), PassOutcome::NewCalculation},
                      ContinueCase{{"Digit"}, KeyScript().type("5"), PassOutcome::NewCalculation},
                      ContinueCase{{"Letter"}, KeyScript().type("q"), PassOutcome::NewCalculation},
                      ContinueCase{{"CtrlC"}, KeyScript().type("\x03"), PassOutcome::NewCalculation},
                      ContinueCase{{"ExtendedKey"}, KeyScript().extended(72), PassOutcome::NewCalculation},
                      ContinueCase{{"BreakKey"}, KeyScript().breakKey(), PassOutcome::NewCalculation},
                      ContinueCase{{"DiscardedKeyThenEscape"}, KeyScript().discarded().type("\x1B"),
                                   PassOutcome::BackToMenu}),
    caseName);

TEST_F(DialogueConversion, EscapeInTheValueFieldGoesBackWithoutAResult) {
  EXPECT_EQ(runConversionPass(screen, play(KeyScript().type("12\x1B")), state, 2), PassOutcome::BackToMenu);
  EXPECT_EQ(keys().remainingSteps(), 0u);
  EXPECT_TRUE(showsExactly(screen, expectedConversion("Umrechnung \xF8" "C \xC4\x10 \xF8" "F(Fahrenh)",
                                                      "Gib die Temperatur in \xF8" "C ein : ", "12", std::nullopt)));
}

TEST_F(DialogueConversion, ResultLineWaitsWithTheCursorVisibleBehindTheEntry) {
  runConversionPass(screen, play(KeyScript().type("37\r\r")), state, 2);
  const TextScreen& waiting = keys().screens().back();
  EXPECT_TRUE(waiting.cursorVisible());
  EXPECT_EQ(waiting.cursorRow(), 50);
  EXPECT_EQ(waiting.foreground(), 15);
  EXPECT_EQ(waiting.background(), 1);
}

struct DivisionCase : NamedCase {
  std::int16_t menuNumber;
  const char* typed;
  const char* heading;
  const char* prompt;
};

class DialogueConversionDivision : public DialogueConversion, public ::testing::WithParamInterface<DivisionCase> {};

TEST_P(DialogueConversionDivision, X87ByZeroEndsThePassWithErrorElevenAndNoResult) {
  const DivisionCase& c = GetParam();
  try {
    runConversionPass(screen, play(KeyScript().type(c.typed).type("\r").type("x")), state, c.menuNumber);
    FAIL() << "the division by zero returned";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.runtimeErrorNumber(), runtimeErrors::divisionByZero);
  }
  EXPECT_EQ(keys().remainingSteps(), 1u) << "a key was taken after the fault";
  EXPECT_TRUE(showsExactly(screen, expectedConversion(c.heading, c.prompt, c.typed, std::nullopt)));
}

INSTANTIATE_TEST_SUITE_P(
    FuelConsumption, DialogueConversionDivision,
    ::testing::Values(DivisionCase{{"ForwardZero"}, 5, "0", "Umrechnung miles/USgal \xC4\x10 l/100km",
                                   "Gib den Spritverbrauch in miles/USgal ein : "},
                      DivisionCase{{"ForwardEmpty"}, 5, "", "Umrechnung miles/USgal \xC4\x10 l/100km",
                                   "Gib den Spritverbrauch in miles/USgal ein : "},
                      DivisionCase{{"BackwardZero"}, 6, "0.00", "Umrechnung l/100km \xC4\x10 miles/USgal",
                                   "Gib den Spritverbrauch in l/100km ein : "},
                      DivisionCase{{"BackwardOnlyPoints"}, 6, "..", "Umrechnung l/100km \xC4\x10 miles/USgal",
                                   "Gib den Spritverbrauch in l/100km ein : "}),
    caseName);

TEST(DialogueBox, UsesTheCurrentColoursAndChangesNone) {
  TextScreen screen(80, 50);
  screen.setColours(14, 3);
  drawBox(screen);
  const std::uint8_t colours = attributeOf(14, 3);
  EXPECT_EQ(screen.cell(4, 5), (Cell{0xC9, colours}));
  EXPECT_EQ(screen.cell(4, 76), (Cell{0xBB, colours}));
  EXPECT_EQ(screen.cell(8, 5), (Cell{0xC8, colours}));
  EXPECT_EQ(screen.cell(8, 76), (Cell{0xBC, colours}));
  EXPECT_EQ(screen.cell(6, 40), (Cell{' ', colours}));
  EXPECT_EQ(screen.cell(4, 77), (Cell{' ', attributeOf(7, 0)}));
  EXPECT_EQ(screen.foreground(), 14);
  EXPECT_EQ(screen.background(), 3);
}

}  // namespace
}  // namespace zelkamo::testing
