// The bracketed entry field: which keys it takes, what it shows and where it
// leaves the cursor.
#include "dialogue/field_editor.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/dialogue/dialogue_test_support.hpp"

namespace zelkamo::testing {
namespace {

constexpr int fieldRow = 10;
constexpr int startColumn = 20;
constexpr std::uint8_t fieldColours = attributeOf(15, 1);
// Differs from the field's colours, so that an attribute written beside the field shows up as well
// as a character.
constexpr std::uint8_t surroundingColours = attributeOf(0, 7);

struct FieldCase : NamedCase {
  std::int16_t width;
  KeyScript keys;
  std::string result;  ///< what editField returns
  std::string shown;   ///< the field's inside at the end, without its fill blanks
  // One more than the entry's length, but at most the width: an empty entry gives 1, "12" gives 3
  // in a field of 16 and 2 in a field of 2, where the cursor stays on the last cell.
  int cursorOffset;    ///< the final cursor column minus startColumn
  LeadingMinus leadingMinus = LeadingMinus::Ignored;
  std::string typedAhead{};  ///< a key taken before the call, handled as the first key typed
};

class DialogueFieldEditor : public DialogueTest {
 protected:
  /// Fills the field's row with "#" so that a stray write shows, then places the cursor.
  void SetUp() override {
    screen.setColours(0, 7);
    screen.moveCursor(fieldRow, 1);
    screen.writeText(std::string(80, '#'));
    screen.moveCursor(fieldRow, startColumn);
    screen.setColours(15, 1);
  }

  // startColumn holds the "[", so the entry begins one column further right.
  std::string inside(const TextScreen& shown, std::int16_t width) const {
    return textAt(shown, fieldRow, startColumn + 1, static_cast<std::size_t>(width));
  }
};

class DialogueFieldEditorCases : public DialogueFieldEditor, public ::testing::WithParamInterface<FieldCase> {};

// Runs one script through editField and checks the returned text, the whole row, the colours and
// the cursor. The returned and the shown text are separate expectations because Esc returns its
// own character while the entry stays on the screen.
TEST_P(DialogueFieldEditorCases, ReturnsShowsAndPlacesTheCursor) {
  const FieldCase& c = GetParam();
  const std::string result = editField(screen, play(c.keys), c.width, c.leadingMinus, c.typedAhead);

  EXPECT_EQ(result, c.result);
  std::string shown = c.shown;
  shown.resize(static_cast<std::size_t>(c.width), ' ');
  EXPECT_EQ(inside(screen, c.width), shown);
  // Columns left behind the "]": for width 2 this is 80 - 20 - 2 - 1 = 57, and 19 + 4 + 57 gives
  // the full row of 80.
  const auto fillAfter = static_cast<std::size_t>(80 - startColumn - c.width - 1);
  EXPECT_EQ(screen.rowText(fieldRow),
            std::string(startColumn - 1, '#') + "[" + shown + "]" + std::string(fillAfter, '#'))
      << "the field writes only its own cells";
  // Both brackets are included, since they carry the field's colours too.
  for (int column = startColumn; column <= startColumn + c.width + 1; ++column) {
    EXPECT_EQ(screen.cell(fieldRow, column).attribute, fieldColours) << "column " << column;
  }
  EXPECT_EQ(screen.cell(fieldRow, startColumn - 1).attribute, surroundingColours);
  EXPECT_EQ(screen.cursorRow(), fieldRow);
  EXPECT_EQ(screen.cursorColumnOrPastEnd(), startColumn + c.cursorOffset);
  EXPECT_TRUE(screen.cursorVisible());
  // A result can be right although the editor returned too early; a key left in the script reveals
  // that.
  EXPECT_EQ(keys().remainingSteps(), 0u) << "the field stopped before the end of the script";
}

// What editField returns for Esc, whatever was typed. No entry can equal it, as the field takes
// only digits, points and, where accepted, a leading minus.
const std::string escape = "\x1B";

// A key typed into a full field replaces the last character: "123" in width 2 goes "1", "12",
// "13", and "-12" goes "-", "-1", "-2", so the sign survives. "/" and ":" are the characters just
// before "0" and just after "9" and test the edges of the digit range. The literal with \x03 is
// split before the "2" because a hex escape would otherwise take that digit in. A key typed ahead
// obeys the same rules: "9" fills the field of width 1, then "8" replaces it.
INSTANTIATE_TEST_SUITE_P(
    KeySequences, DialogueFieldEditorCases,
    ::testing::Values(
        FieldCase{"EnterOnEmptyField", 2, KeyScript().type("\r"), "", "", 1},
        FieldCase{"TwoDigits", 2, KeyScript().type("12\r"), "12", "12", 2},
        FieldCase{"DigitInFullFieldReplacesLast", 2, KeyScript().type("123\r"), "13", "13", 2},
        FieldCase{"BackspaceThenDigit", 2, KeyScript().type("1\b5\r"), "5", "5", 2},
        FieldCase{"BackspaceOnEmptyEntry", 2, KeyScript().type("\b\b\r"), "", "", 1},
        FieldCase{"BackspaceInFullField", 2, KeyScript().type("12\b\r"), "1", "1", 2},
        FieldCase{"CommaBecomesPoint", 16, KeyScript().type("1,5\r"), "1.5", "1.5", 4},
        FieldCase{"PointsAreNotChecked", 16, KeyScript().type("..7\r"), "..7", "..7", 4},
        FieldCase{"NeighboursOfTheDigitsAreIgnored", 16, KeyScript().type("/0:9\r"), "09", "09", 3},
        FieldCase{"LettersSignsAndBlanksAreIgnored", 16,
                  KeyScript().type("e1E -+a\t\x03"
                                   "2\r"),
                  "12", "12", 3},
        FieldCase{"ExtendedAndDiscardedKeysAreIgnored", 16,
                  KeyScript().type("1").extended(72).extended(59).discarded().breakKey().pause().type("2\r"), "12",
                  "12", 3},
        FieldCase{"SixteenCharactersFillTheField", 16, KeyScript().type("1234567890123456\r"), "1234567890123456",
                  "1234567890123456", 16},
        FieldCase{"SeventeenthCharacterReplacesTheSixteenth", 16, KeyScript().type("12345678901234567\r"),
                  "1234567890123457", "1234567890123457", 16},
        FieldCase{"EscapeDropsTheEntryButLeavesItShown", 16, KeyScript().type("12\x1B"), escape, "12", 3},
        FieldCase{"EscapeInFullField", 2, KeyScript().type("12\x1B"), escape, "12", 2},
        FieldCase{"EscapeOnEmptyField", 2, KeyScript().type("\x1B"), escape, "", 1},
        // The value field's sign: "-" only as the first character.
        FieldCase{"MinusStartsAnEmptyEntry", 16, KeyScript().type("-40\r"), "-40", "-40", 4, LeadingMinus::Accepted},
        FieldCase{"MinusAloneIsReturnedAsTyped", 16, KeyScript().type("-\r"), "-", "-", 2, LeadingMinus::Accepted},
        FieldCase{"MinusAfterACharacterIsIgnored", 16, KeyScript().type("4-.-5\r"), "4.5", "4.5", 4,
                  LeadingMinus::Accepted},
        FieldCase{"SecondMinusIsIgnored", 16, KeyScript().type("--5\r"), "-5", "-5", 3, LeadingMinus::Accepted},
        FieldCase{"BackspaceRemovesTheMinus", 16, KeyScript().type("-\b\r"), "", "", 1, LeadingMinus::Accepted},
        FieldCase{"MinusIntoAnEntryEmptiedByBackspace", 16, KeyScript().type("1\b-2\r"), "-2", "-2", 3,
                  LeadingMinus::Accepted},
        FieldCase{"FullFieldKeepsTheMinusInFront", 2, KeyScript().type("-12\r"), "-2", "-2", 2, LeadingMinus::Accepted},
        FieldCase{"MinusIgnoredWhereTheFieldTakesNoSign", 2, KeyScript().type("-4\r"), "4", "4", 2},
        // A key typed ahead counts as the first key typed into the field.
        FieldCase{"TypedAheadDigitBeginsTheEntry", 16, KeyScript().type("5\r"), "25", "25", 3, LeadingMinus::Accepted,
                  "2"},
        FieldCase{"TypedAheadCommaIsAPoint", 16, KeyScript().type("5\r"), ".5", ".5", 3, LeadingMinus::Accepted, ","},
        FieldCase{"TypedAheadMinusIsTheSign", 16, KeyScript().type("40\r"), "-40", "-40", 4, LeadingMinus::Accepted,
                  "-"},
        FieldCase{"TypedAheadDigitThenEscape", 16, KeyScript().type("\x1B"), escape, "7", 2, LeadingMinus::Accepted,
                  "7"},
        FieldCase{"TypedAheadInAFullField", 1, KeyScript().type("8\r"), "8", "8", 1, LeadingMinus::Ignored, "9"}),
    caseName);

TEST_F(DialogueFieldEditor, ShowsTheEmptyFieldWithTheCursorInsideBeforeTheFirstKey) {
  // Turns the cursor off without moving it, so that the check for a visible cursor below depends
  // on editField turning it on.
  screen.moveCursor(std::nullopt, std::nullopt, 0);
  editField(screen, play(KeyScript().type("\r")), 2, LeadingMinus::Ignored);

  // The script records the screen each time a key is taken, so one Enter gives one screen, the one
  // the user sees while the field waits.
  ASSERT_EQ(keys().screens().size(), 1u);
  const TextScreen& waiting = keys().screens()[0];
  // Four cells: the two brackets and the width of 2 between them.
  EXPECT_EQ(textAt(waiting, fieldRow, startColumn, 4), "[  ]");
  EXPECT_EQ(waiting.cursorColumnOrPastEnd(), startColumn + 1);
  EXPECT_TRUE(waiting.cursorVisible());
}

// The final screen alone can't show a late update, so this test looks at the screen recorded
// before each key of one script.
TEST_F(DialogueFieldEditor, EveryKeyIsShownBeforeTheNextIsTaken) {
  editField(screen, play(KeyScript().type("1x,\b9\r")), 16, LeadingMinus::Accepted);

  struct Step {
    std::string inside;
    int cursorOffset;
  };
  // Six keys, six screens, each showing the effect of the keys before it: nothing yet, "1", still
  // "1" after the ignored x, "1." after the comma, "1" after the backspace, and "19" when Enter is
  // about to be taken.
  const std::vector<Step> steps = {{"", 1}, {"1", 2}, {"1", 2}, {"1.", 3}, {"1", 2}, {"19", 3}};
  // Has to be an ASSERT: the loop indexes the recorded screens by the steps, and a shorter list
  // would be read past its end.
  ASSERT_EQ(keys().screens().size(), steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const TextScreen& waiting = keys().screens()[i];
    std::string expected = steps[i].inside;
    expected.resize(16, ' ');
    EXPECT_EQ(inside(waiting, 16), expected) << "before key " << i;
    EXPECT_EQ(waiting.cursorColumnOrPastEnd(), startColumn + steps[i].cursorOffset) << "before key " << i;
  }
}

TEST_F(DialogueFieldEditor, WaitsForKeysInsteadOfPolling) {
  // The pauses before and between the keys are moments without input, in which an editor that
  // polls would be counted.
  editField(screen, play(KeyScript().pause().type("1").pause().pause().type("\r")), 2, LeadingMinus::Ignored);
  EXPECT_EQ(keys().takesWithoutWaiting(), 0);
}

TEST_F(DialogueFieldEditor, EndOfInputIsNotCaught) {
  // The script has neither Enter nor Esc. Once "12" is used up the next take throws, and the
  // exception must reach the caller instead of ending the entry with "12".
  EXPECT_THROW(editField(screen, play(KeyScript().type("12")), 2, LeadingMinus::Ignored), EndOfInput);
}

}  // namespace
}  // namespace zelkamo::testing
