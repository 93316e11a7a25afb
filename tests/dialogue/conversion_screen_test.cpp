// The conversion screen: box, heading, value prompt, result line, continue
// prompt and the key after a result.
#include "dialogue/conversion_screen.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "dialogue/program_state.hpp"
#include "runtime/errors/runtime_error.hpp"
#include "tests/dialogue/dialogue_test_support.hpp"
#include "tests/dialogue/expected_screens.hpp"

namespace zelkamo::testing {
namespace {

// Plays scripted keys through single passes of the conversion dialogue and compares the 80 by 50
// screen, the outcome and the key handed on with what is expected. A test calls `play` with its
// script, passes the resulting keyboard to `runConversionPass` with the shared `state` and a menu
// number, then looks at `screen` and at the copies `keys()` took before each key. `SetUp` must
// have filled `state` first, since the menu numbers refer to the catalogue. Two parameterised
// suites cover the value entry and the key after a result; the single tests cover typing ahead,
// Escape and the cursor, and the last one draws the box without this fixture.
class DialogueConversion : public DialogueTest {
 protected:
  void SetUp() override { loadCatalogueInto(state); }

  ProgramState state;
};

// An aggregate with a base, so each case opens with inner braces for the name: `{{"Name"}, 2,
// ...}`. The `string_view` members own nothing; the text behind them must outlive the whole test
// run, as literals do.
struct ConversionCase : NamedCase {
  std::int16_t menuNumber;
  // Differs from `entry` where the field changes or drops keys: "1.234,5" shows as "1.234.5", "1
  // 234,5" as "1234.5" and "4-0" as "40", because a minus counts as a sign at the start but not
  // after a digit.
  const char* typed;
  std::string_view heading;  ///< row 6 from column 25
  // The field begins right behind this text, so its length decides the column: the 40 characters
  // of the Fahrenheit prompt, starting at column 15, put the field at column 55. That count holds
  // because code page 850 has one byte per character, which is why texts with ° or ² carry
  // `_cp850`.
  std::string_view prompt;   ///< row 15 from column 15, up to the field
  std::string_view entry;    ///< what the field shows
  // The number's first place is its sign place: a blank for 40, "-" for -40. The value is echoed
  // as a number and not as typed, so "007.50" reads " 7.5" and "0,5" reads " .5"; a refused text
  // is repeated as the field showed it.
  std::string_view result;   ///< row 19 from column 15
  // Cases that leave this out expect the colours of a normal result. Refused numbers and divisions
  // by zero have to name `noResultLine`, or the cell comparison fails on the colour byte even when
  // the text is right.
  ColourPair resultColours = colourRole::resultLine;
};

// The fixture already descends from `::testing::Test`, so the parameter comes in through
// `WithParamInterface`; `TestWithParam` would bring in a second `Test` base and make its members
// ambiguous.
class DialogueConversionCases : public DialogueConversion, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(DialogueConversionCases, ShowsTheConversionAndItsResult) {
  const ConversionCase& c = GetParam();
  // Enter ends the value field and "x" answers the continue prompt. Any script for a full pass
  // needs that last key, and "x" is neither Escape nor a key that could begin a number.
  const PassEnd end =
      runConversionPass(screen, play(KeyScript().type(c.typed).type("\r").type("x")), state, c.menuNumber);

  // A refused number or a division by zero ends in the same outcome as a result does: the key
  // after the line decides, not whether a value came out.
  EXPECT_EQ(end.outcome, PassOutcome::NewCalculation);
  const ExpectedScreen expected = expectedConversion(c.heading, c.prompt, c.entry, c.result, c.resultColours);
  // The copy is made before the key is handed over, so the last one shows the screen as the user
  // sees it while the program waits for "x".
  EXPECT_TRUE(showsExactly(keys().screens().back(), expected)) << "while waiting for the key after the result";
  // The same picture must still stand when the pass returns. Clearing or redrawing after the key
  // would pass the check above and fail here.
  EXPECT_TRUE(showsExactly(screen, expected)) << "after the key";
}

// `caseName` makes the test names from the cases, and GoogleTest wants these unique and free of
// blanks or punctuation. An empty entry, "-0", "0.00" and "." all count as 0: menu 2 turns that
// into 32 °F, while menus 5 and 6 divide by the value and show the warning. ".." is refused
// instead. The longest refusal is 64 characters, 16 of them the entry; from column 15 it ends at
// column 78, inside the frame's block in column 80. A typical result: 37 × 1.8 + 32 = 98.6.
INSTANTIATE_TEST_SUITE_P(
    MenuNumbers, DialogueConversionCases,
    ::testing::Values(ConversionCase{{"CelsiusToFahrenheit"},
                                     2,
                                     "37",
                                     "Umrechnung °C ─► °F(Fahrenh)"_cp850,
                                     "Gib die Temperatur in °C ein : "_cp850,
                                     "37",
                                     " 37 °C = 98.6 °F(Fahrenh) "_cp850},
                      ConversionCase{{"FahrenheitToCelsiusFieldAtColumn55"},
                                     1,
                                     "212",
                                     "Umrechnung °F(Fahrenh) ─► °C"_cp850,
                                     "Gib die Temperatur in °F(Fahrenh) ein : "_cp850,
                                     "212",
                                     " 212 °F(Fahrenh) = 100 °C "_cp850},
                      ConversionCase{{"RadianToDegreesKeepsTheLeadingBlank"},
                                     95,
                                     "1",
                                     "Umrechnung rad(Radian) ─►  ° (Grad)"_cp850,
                                     "Gib den Winkel in rad(Radian) ein : ",
                                     "1",
                                     " 1 rad(Radian) = 57.2958  ° (Grad) "_cp850},
                      ConversionCase{{"DegreesToRadian"},
                                     96,
                                     "57.2958",
                                     "Umrechnung  ° (Grad) ─► rad(Radian)"_cp850,
                                     "Gib den Winkel in  ° (Grad) ein : "_cp850,
                                     "57.2958",
                                     " 57.2958  ° (Grad) = 1 rad(Radian) "_cp850},
                      ConversionCase{{"KelvinToCelsiusNegativeResult"},
                                     3,
                                     "0",
                                     "Umrechnung K (Kelvin) ─► °C"_cp850,
                                     "Gib die Temperatur in K (Kelvin) ein : ",
                                     "0",
                                     " 0 K (Kelvin) = -273.15 °C "_cp850},
                      ConversionCase{{"FuelBackward"},
                                     6,
                                     "10",
                                     "Umrechnung l/100km ─► miles/USgal"_cp850,
                                     "Gib den Spritverbrauch in l/100km ein : ",
                                     "10",
                                     " 10 l/100km = 23.521 miles/USgal "},
                      ConversionCase{{"SquareMetresToHectares"},
                                     30,
                                     "10000",
                                     "Umrechnung m² ─► ha"_cp850,
                                     "Gib die Fläche in m² ein : "_cp850,
                                     "10000",
                                     " 10000 m² = 1 ha "_cp850},
                      ConversionCase{{"LeadingAndTrailingZerosAreNotEchoed"},
                                     2,
                                     "007.50",
                                     "Umrechnung °C ─► °F(Fahrenh)"_cp850,
                                     "Gib die Temperatur in °C ein : "_cp850,
                                     "007.50",
                                     " 7.5 °C = 45.5 °F(Fahrenh) "_cp850},
                      // A second point or comma would cut the number short: it is refused, nothing converted.
                      ConversionCase{{"SecondPointIsNoNumber"},
                                     2,
                                     "1.2.3",
                                     "Umrechnung °C ─► °F(Fahrenh)"_cp850,
                                     "Gib die Temperatur in °C ein : "_cp850,
                                     "1.2.3",
                                     " 1.2.3 ist keine Zahl (ein Punkt oder Komma zu viel) ",
                                     colourRole::noResultLine},
                      ConversionCase{{"ThousandsPointAndDecimalCommaAreNoNumber"},
                                     2,
                                     "1.234,5",
                                     "Umrechnung °C ─► °F(Fahrenh)"_cp850,
                                     "Gib die Temperatur in °C ein : "_cp850,
                                     "1.234.5",
                                     " 1.234.5 ist keine Zahl (ein Punkt oder Komma zu viel) ",
                                     colourRole::noResultLine},
                      ConversionCase{{"FullFieldWithTwoPointsFitsInTheRow"},
                                     5,
                                     "-1234567890.12.3",
                                     "Umrechnung miles/USgal ─► l/100km"_cp850,
                                     "Gib den Spritverbrauch in miles/USgal ein : ",
                                     "-1234567890.12.3",
                                     " -1234567890.12.3 ist keine Zahl (ein Punkt oder Komma zu viel) ",
                                     colourRole::noResultLine},
                      ConversionCase{{"PointsAloneAreNoNumber"},
                                     6,
                                     "..",
                                     "Umrechnung l/100km ─► miles/USgal"_cp850,
                                     "Gib den Spritverbrauch in l/100km ein : ",
                                     "..",
                                     " .. ist keine Zahl (ein Punkt oder Komma zu viel) ",
                                     colourRole::noResultLine},
                      ConversionCase{{"PointBehindTheDigitsIsRead"},
                                     2,
                                     "12.",
                                     "Umrechnung °C ─► °F(Fahrenh)"_cp850,
                                     "Gib die Temperatur in °C ein : "_cp850,
                                     "12.",
                                     " 12 °C = 53.6 °F(Fahrenh) "_cp850},
                      ConversionCase{{"BlanksOfAPasteAreNotTyped"},
                                     2,
                                     "1 234,5",
                                     "Umrechnung °C ─► °F(Fahrenh)"_cp850,
                                     "Gib die Temperatur in °C ein : "_cp850,
                                     "1234.5",
                                     " 1234.5 °C = 2254.1 °F(Fahrenh) "_cp850},
                      ConversionCase{{"CommaTypedAsPoint"},
                                     2,
                                     "0,5",
                                     "Umrechnung °C ─► °F(Fahrenh)"_cp850,
                                     "Gib die Temperatur in °C ein : "_cp850,
                                     "0.5",
                                     " .5 °C = 32.9 °F(Fahrenh) "_cp850},
                      ConversionCase{{"EmptyEntryIsZero"},
                                     2,
                                     "",
                                     "Umrechnung °C ─► °F(Fahrenh)"_cp850,
                                     "Gib die Temperatur in °C ein : "_cp850,
                                     "",
                                     " 0 °C = 32 °F(Fahrenh) "_cp850},
                      // Negative temperatures, typed with a leading "-": the sign stands in the number's sign place.
                      ConversionCase{{"MinusFortyCelsiusIsMinusFortyFahrenheit"},
                                     2,
                                     "-40",
                                     "Umrechnung °C ─► °F(Fahrenh)"_cp850,
                                     "Gib die Temperatur in °C ein : "_cp850,
                                     "-40",
                                     "-40 °C = -40 °F(Fahrenh) "_cp850},
                      ConversionCase{{"MinusFortyFahrenheitIsMinusFortyCelsius"},
                                     1,
                                     "-40",
                                     "Umrechnung °F(Fahrenh) ─► °C"_cp850,
                                     "Gib die Temperatur in °F(Fahrenh) ein : "_cp850,
                                     "-40",
                                     "-40 °F(Fahrenh) = -40 °C "_cp850},
                      ConversionCase{{"AbsoluteZeroInFahrenheitToCelsius"},
                                     1,
                                     "-459.67",
                                     "Umrechnung °F(Fahrenh) ─► °C"_cp850,
                                     "Gib die Temperatur in °F(Fahrenh) ein : "_cp850,
                                     "-459.67",
                                     "-459.67 °F(Fahrenh) = -273.15 °C "_cp850},
                      ConversionCase{{"X87AbsoluteZeroInCelsiusToFahrenheit"},
                                     2,
                                     "-273.15",
                                     "Umrechnung °C ─► °F(Fahrenh)"_cp850,
                                     "Gib die Temperatur in °C ein : "_cp850,
                                     "-273.15",
                                     "-273.15 °C = -459.67 °F(Fahrenh) "_cp850},
                      ConversionCase{{"X87AbsoluteZeroInCelsiusToKelvin"},
                                     4,
                                     "-273.15",
                                     "Umrechnung °C ─► K (Kelvin)"_cp850,
                                     "Gib die Temperatur in °C ein : "_cp850,
                                     "-273.15",
                                     "-273.15 °C = 0 K (Kelvin) "_cp850},
                      ConversionCase{{"MinusAfterADigitIsNotASign"},
                                     2,
                                     "4-0",
                                     "Umrechnung °C ─► °F(Fahrenh)"_cp850,
                                     "Gib die Temperatur in °C ein : "_cp850,
                                     "40",
                                     " 40 °C = 104 °F(Fahrenh) "_cp850},
                      // Cubic feet and cubic metres.
                      ConversionCase{{"CubicFeetToCubicMetres"},
                                     41,
                                     "1000",
                                     "Umrechnung cu feet ─► m³"_cp850,
                                     "Gib das Volumen in cu feet ein : ",
                                     "1000",
                                     " 1000 cu feet = 28.317707 m³ "_cp850},
                      ConversionCase{{"CubicMetresToCubicFeet"},
                                     42,
                                     "1",
                                     "Umrechnung m³ ─► cu feet"_cp850,
                                     "Gib das Volumen in m³ ein : "_cp850,
                                     "1",
                                     " 1 m³ = 35.313594 cu feet "_cp850},
                      // The fuel consumption divides by the value: 0 has no result, and the line says
                      // why in the colours of a warning.
                      ConversionCase{{"X87ZeroFuelForward"},
                                     5,
                                     "0",
                                     "Umrechnung miles/USgal ─► l/100km"_cp850,
                                     "Gib den Spritverbrauch in miles/USgal ein : ",
                                     "0",
                                     " 0 miles/USgal = Wert darf nicht 0 sein (Division durch Null) ",
                                     colourRole::noResultLine},
                      ConversionCase{{"X87ZeroFuelForwardEmpty"},
                                     5,
                                     "",
                                     "Umrechnung miles/USgal ─► l/100km"_cp850,
                                     "Gib den Spritverbrauch in miles/USgal ein : ",
                                     "",
                                     " 0 miles/USgal = Wert darf nicht 0 sein (Division durch Null) ",
                                     colourRole::noResultLine},
                      ConversionCase{{"X87ZeroFuelForwardMinus"},
                                     5,
                                     "-0",
                                     "Umrechnung miles/USgal ─► l/100km"_cp850,
                                     "Gib den Spritverbrauch in miles/USgal ein : ",
                                     "-0",
                                     " 0 miles/USgal = Wert darf nicht 0 sein (Division durch Null) ",
                                     colourRole::noResultLine},
                      ConversionCase{{"X87ZeroFuelBackward"},
                                     6,
                                     "0.00",
                                     "Umrechnung l/100km ─► miles/USgal"_cp850,
                                     "Gib den Spritverbrauch in l/100km ein : ",
                                     "0.00",
                                     " 0 l/100km = Wert darf nicht 0 sein (Division durch Null) ",
                                     colourRole::noResultLine},
                      ConversionCase{{"X87ZeroFuelBackwardOnlyAPoint"},
                                     6,
                                     ".",
                                     "Umrechnung l/100km ─► miles/USgal"_cp850,
                                     "Gib den Spritverbrauch in l/100km ein : ",
                                     ".",
                                     " 0 l/100km = Wert darf nicht 0 sein (Division durch Null) ",
                                     colourRole::noResultLine}),
    caseName);

struct ContinueCase : NamedCase {
  // Holds just the keys pressed after the result; the test puts the value and Enter in front of
  // them.
  KeyScript key;
  PassOutcome outcome;
  // Empty when the key cannot begin a number. The key is handed on as pressed, so a comma arrives
  // here as "," and not yet as the point the field would show.
  std::string typedAhead;  ///< the key the new value field begins with
};

class DialogueConversionContinue : public DialogueConversion, public ::testing::WithParamInterface<ContinueCase> {};

// Each case runs one pass of menu 2 with 37 as its value, so the result line is the same
// throughout and the last keys alone decide the outcome.
TEST_P(DialogueConversionContinue, OnlyEscapeGoesBackAndTheValueFieldsKeysBeginTheNextValue) {
  const ContinueCase& c = GetParam();
  KeyScript script = KeyScript().type("37\r");
  for (const auto& step : c.key.steps()) {
    // A step may be empty, and then there is no key to dereference or press, so it is passed over.
    if (step) script.press(*step);
  }
  const PassEnd end = runConversionPass(screen, play(script), state, 2);
  EXPECT_EQ(end.outcome, c.outcome);
  EXPECT_EQ(end.typedAhead, c.typedAhead);
  // Shows that the pass went on to the script's end. In "DiscardedKeyThenEscape", a pass that
  // returned before reaching Escape would leave a step over.
  EXPECT_EQ(keys().remainingSteps(), 0u);
}

// Digits, point, comma and minus are handed on as the start of the next value. The other keys,
// Ctrl+C and the break key among them, also lead to a new calculation but hand on nothing, so the
// next field starts empty. Escape is the one key that leads back to the menu, also when a
// discarded key comes before it.
INSTANTIATE_TEST_SUITE_P(
    Keys, DialogueConversionContinue,
    ::testing::Values(
        ContinueCase{{"Escape"}, KeyScript().type("\x1B"), PassOutcome::BackToMenu, ""},
        ContinueCase{{"Enter"}, KeyScript().type("\r"), PassOutcome::NewCalculation, ""},
        ContinueCase{{"Digit"}, KeyScript().type("5"), PassOutcome::NewCalculation, "5"},
        ContinueCase{{"Zero"}, KeyScript().type("0"), PassOutcome::NewCalculation, "0"},
        ContinueCase{{"Point"}, KeyScript().type("."), PassOutcome::NewCalculation, "."},
        ContinueCase{{"Comma"}, KeyScript().type(","), PassOutcome::NewCalculation, ","},
        ContinueCase{{"Minus"}, KeyScript().type("-"), PassOutcome::NewCalculation, "-"},
        ContinueCase{{"Plus"}, KeyScript().type("+"), PassOutcome::NewCalculation, ""},
        ContinueCase{{"Backspace"}, KeyScript().type("\b"), PassOutcome::NewCalculation, ""},
        ContinueCase{{"Letter"}, KeyScript().type("q"), PassOutcome::NewCalculation, ""},
        ContinueCase{{"CtrlC"}, KeyScript().type("\x03"), PassOutcome::NewCalculation, ""},
        ContinueCase{{"ExtendedKey"}, KeyScript().extended(72), PassOutcome::NewCalculation, ""},
        ContinueCase{{"BreakKey"}, KeyScript().breakKey(), PassOutcome::NewCalculation, ""},
        ContinueCase{{"DiscardedKeyThenEscape"}, KeyScript().discarded().type("\x1B"), PassOutcome::BackToMenu, ""},
        ContinueCase{{"DiscardedKeyThenDigit"}, KeyScript().discarded().type("7"), PassOutcome::NewCalculation, "7"}),
    caseName);

// The last argument, "2", is what an earlier pass would have returned in `typedAhead`. It goes
// into the field without a key being taken from the script, so "2" and the typed "5" make 25, and
// 25 × 1.8 + 32 = 77.
TEST_F(DialogueConversion, KeyTypedAheadIsTheFirstKeyOfTheValueField) {
  const PassEnd end = runConversionPass(screen, play(KeyScript().type("5\r\x1B")), state, 2, "2");
  EXPECT_EQ(end.outcome, PassOutcome::BackToMenu);
  // One copy for each of "5", Enter and Escape. An extra copy would mean that the keyboard was
  // asked once too often, for instance by a poll. It is an ASSERT because the next check indexes
  // into the copies.
  ASSERT_EQ(keys().screens().size(), 3u);
  EXPECT_TRUE(
      showsExactly(keys().screens()[0], expectedConversion("Umrechnung °C ─► °F(Fahrenh)"_cp850,
                                                           "Gib die Temperatur in °C ein : "_cp850, "2", std::nullopt)))
      << "the key typed ahead is shown before the next key is taken";
  // The live screen is read after Escape has ended the pass, so this also checks that going back
  // to the menu leaves the result standing.
  EXPECT_TRUE(showsExactly(
      screen, expectedConversion("Umrechnung °C ─► °F(Fahrenh)"_cp850, "Gib die Temperatur in °C ein : "_cp850, "25",
                                 " 25 °C = 77 °F(Fahrenh) "_cp850)));
}

// Escape works in the value field itself, with no Enter before it, and drops the "12" already
// typed instead of converting it.
TEST_F(DialogueConversion, EscapeInTheValueFieldGoesBackWithoutAResult) {
  EXPECT_EQ(runConversionPass(screen, play(KeyScript().type("12\x1B")), state, 2).outcome, PassOutcome::BackToMenu);
  EXPECT_EQ(keys().remainingSteps(), 0u);
  // `std::nullopt` expects a screen with no result line, while the "12" stays in its field. An
  // empty string as the result would not say the same thing as no result.
  EXPECT_TRUE(showsExactly(screen, expectedConversion("Umrechnung °C ─► °F(Fahrenh)"_cp850,
                                                      "Gib die Temperatur in °C ein : "_cp850, "12", std::nullopt)));
}

// `showsExactly` compares characters and colour bytes, so it cannot notice a wrong cursor or wrong
// current colours. This test reads them directly.
TEST_F(DialogueConversion, ResultLineWaitsWithTheCursorVisibleBehindTheEntry) {
  runConversionPass(screen, play(KeyScript().type("37\r\r")), state, 2);
  // Taken from the copy made before the second Enter, since the pass may change cursor and colours
  // on the live screen once it has that key. The reference points into the recorder and would
  // dangle after another `play`.
  const TextScreen& waiting = keys().screens().back();
  EXPECT_TRUE(waiting.cursorVisible());
  // Rows count from 1, so 50 is the bottom row of the screen.
  EXPECT_EQ(waiting.cursorRow(), 50);
  // These are the colours the screen would write with next, not those of a cell, so they tell
  // which role was set last before the wait.
  EXPECT_EQ(waiting.foreground(), colourRole::continuePrompt.foreground);
  EXPECT_EQ(waiting.background(), colourRole::continuePrompt.background);
}

// Runs two passes on the same screen and state. The second therefore starts on a screen still
// showing the refusal of the first, and has to work regardless.
TEST_F(DialogueConversion, AfterATextThatIsNoNumberTheKeysWorkAsAfterAResult) {
  const PassEnd digit = runConversionPass(screen, play(KeyScript().type("1.2.3\r5")), state, 2);
  EXPECT_EQ(digit.outcome, PassOutcome::NewCalculation);
  EXPECT_EQ(digit.typedAhead, "5") << "a digit begins the next value";
  // `play` replaces both keyboard and recorder, so each pass has its own script. The step count
  // checked below belongs to this second script alone.
  EXPECT_EQ(runConversionPass(screen, play(KeyScript().type("1.2.3\r\x1B")), state, 2).outcome,
            PassOutcome::BackToMenu);
  EXPECT_EQ(keys().remainingSteps(), 0u);
}

// The script starts with Enter, so the field is empty and counts as 0, which menu 5 cannot divide
// by. Escape after the warning must act as it does after a result.
TEST_F(DialogueConversion, X87EscapeAfterAValueWithoutResultGoesBackToTheMenu) {
  EXPECT_EQ(runConversionPass(screen, play(KeyScript().type("\r\x1B")), state, 5).outcome, PassOutcome::BackToMenu);
  EXPECT_EQ(keys().remainingSteps(), 0u);
}

// A plain `TEST` with its own screen, because drawing the box needs neither catalogue nor
// keyboard.
TEST(DialogueBox, UsesTheCurrentColoursAndChangesNone) {
  TextScreen screen(80, 50);
  // Chosen to differ from the 7 on 0 of an untouched screen; with equal colours, a cell that the
  // box failed to paint would look the same as a painted one.
  screen.setColours(14, 3);
  drawBox(screen);
  // Background × 16 + foreground: 3 × 16 + 14 = 62.
  const std::uint8_t colours = attributeOf(14, 3);
  // The double-line corners of code page 850: 0xC9 ╔, 0xBB ╗, 0xC8 ╚ and 0xBC ╝. They fix the box
  // to rows 4 to 8 and columns 5 to 76.
  EXPECT_EQ(screen.cell(4, 5), (Cell{0xC9, colours}));
  EXPECT_EQ(screen.cell(4, 76), (Cell{0xBB, colours}));
  EXPECT_EQ(screen.cell(8, 5), (Cell{0xC8, colours}));
  EXPECT_EQ(screen.cell(8, 76), (Cell{0xBC, colours}));
  // A cell in the middle: the inside is filled with blanks in the current colours, not left as it
  // was.
  EXPECT_EQ(screen.cell(6, 40), (Cell{' ', colours}));
  // One column right of the corner: still a blank in 7 on 0, so the box does not paint past its
  // edge on this row.
  EXPECT_EQ(screen.cell(4, 77), (Cell{' ', attributeOf(7, 0)}));
  // Callers set the colours before drawing and can go on writing in them afterwards, so the box
  // must leave both values as it found them.
  EXPECT_EQ(screen.foreground(), 14);
  EXPECT_EQ(screen.background(), 3);
}

}  // namespace
}  // namespace zelkamo::testing
