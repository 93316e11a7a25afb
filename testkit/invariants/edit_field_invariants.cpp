// editField with arbitrary keys on a model screen.
#include <optional>
#include <string>
#include <vector>

#include "dialogue/field_editor.hpp"
#include "testkit/invariants/fuzz_input.hpp"
#include "testkit/invariants/invariant_broken.hpp"
#include "testkit/invariants/invariants.hpp"
#include "testkit/invariants/keyboard_model.hpp"
#include "testkit/invariants/screen_snapshot.hpp"
#include "testkit/keys/scripted_key_source.hpp"

namespace zelkamo::fuzzing {
namespace {

constexpr int screenColumns = 80;
constexpr int screenRows = 50;
constexpr int widestField = screenColumns - 2;  // the brackets take two cells
constexpr char enter = '\r';
constexpr char escape = '\x1B';
constexpr char backspace = '\b';

/// Where the field stands and how it looks.
struct FieldPlace {
  int row;
  int startColumn;  ///< the column of "["
  int maxLength;
  int foreground;
  int background;
};

/// What the editor's rules make of the key texts: the entry shown at the
/// end, and the result, or nullopt when the keys ran out first.
struct FieldOutcome {
  std::string entry;
  std::optional<std::string> result;
};

/// A key per input byte; the bytes F0 to F6 stand for the other kinds of key:
/// an extended key (its scan code in the next byte), the break key, a discarded
/// key, a pause, and an ordinary key given by the next byte (so that every
/// character code can be typed).
KeyScript keysOf(FuzzInput& input) {
  KeyScript script;
  while (!input.empty()) {
    const std::uint8_t byte = input.byte();
    switch (byte) {
      case 0xF0:
      case 0xF1:
      case 0xF2:
      case 0xF3: script.extended(input.byte()); break;
      case 0xF4: script.breakKey(); break;
      case 0xF5: script.discarded(); break;
      case 0xF6: script.pause(); break;
      case 0xF7: script.press(Key::ordinary(input.byte())); break;
      default: script.press(Key::ordinary(byte)); break;
    }
  }
  return script;
}

/// The editor's rules applied to the texts that its key wait returns (the
/// keyboard's non-empty poll results, in order).
FieldOutcome expectedOutcome(const KeyScript& script, std::size_t maxLength, LeadingMinus leadingMinus) {
  std::vector<Key> queue;
  for (const auto& step : script.steps()) {
    if (step) queue.push_back(*step);
  }
  FieldOutcome outcome;
  for (const std::string& text : expectedPolledTexts(queue)) {
    if (text.size() != 1) continue;  // nothing waiting, or an extended key
    const char key = text[0] == ',' ? '.' : text[0];
    if (key == enter) {
      outcome.result = outcome.entry;
      return outcome;
    }
    if (key == escape) {
      outcome.result = std::string(1, escape);
      return outcome;
    }
    if (key == backspace) {
      if (!outcome.entry.empty()) outcome.entry.pop_back();
    } else if (key == '-' && leadingMinus == LeadingMinus::Accepted && outcome.entry.empty()) {
      outcome.entry.push_back(key);
    } else if ((key >= '0' && key <= '9') || key == '.') {
      if (outcome.entry.size() == maxLength) {
        outcome.entry.back() = key;
      } else {
        outcome.entry.push_back(key);
      }
    }
  }
  return outcome;
}

/// An 80 by 50 screen whose every cell differs from its neighbours in
/// character or colour, so that any stray write shows.
TextScreen patternedScreen() {
  TextScreen screen(screenColumns, screenRows);
  for (int row = 1; row <= screenRows; ++row) {
    screen.setColours(static_cast<std::int16_t>(row % 32), static_cast<std::int16_t>(row % 16));
    screen.moveCursor(static_cast<std::int16_t>(row), 1);
    std::string text;
    for (int column = 1; column <= screenColumns; ++column) {
      text.push_back(static_cast<char>('!' + (row * 7 + column) % 90));
    }
    screen.writeText(text);
  }
  return screen;
}

FieldPlace placeOf(FuzzInput& input) {
  FieldPlace place{};
  place.maxLength = 1 + input.byte() % widestField;
  place.row = 1 + input.byte() % screenRows;
  place.startColumn = 1 + input.byte() % (screenColumns - place.maxLength - 1);
  place.foreground = input.byte() % 32;
  place.background = input.byte() % 16;
  return place;
}

bool insideField(const FieldPlace& place, int row, int column) {
  return row == place.row && column >= place.startColumn && column <= place.startColumn + place.maxLength + 1;
}

void checkScreen(const TextScreen& screen, const ScreenSnapshot& before, const FieldPlace& place,
                 const std::string& entry) {
  const ScreenSnapshot after = snapshotOf(screen);
  for (int row = 1; row <= screenRows; ++row) {
    for (int column = 1; column <= screenColumns; ++column) {
      if (!insideField(place, row, column)) {
        require(after.cell(row, column) == before.cell(row, column), "no cell outside the field changes",
                [&] { return "row " + std::to_string(row) + ", column " + std::to_string(column); });
      }
    }
  }
  std::string shown = "[" + entry + std::string(static_cast<std::size_t>(place.maxLength) - entry.size(), ' ') + "]";
  const std::uint8_t attribute = attributeOf(place.foreground, place.background);
  for (std::size_t index = 0; index < shown.size(); ++index) {
    const Cell& cell = after.cell(place.row, place.startColumn + static_cast<int>(index));
    require(cell == Cell{static_cast<std::uint8_t>(shown[index]), attribute},
            "the field shows the entry between its brackets in the caller's colours", [&] { return printable(shown); });
  }
  const int offset = static_cast<int>(entry.size()) == place.maxLength ? place.maxLength - 1
                                                                       : static_cast<int>(entry.size());
  require(after.cursorRow == place.row && after.cursorPosition == place.startColumn + 1 + offset,
          "the cursor stands inside the field, behind the entry or on its last character");
  require(after.cursorVisible, "the cursor is visible");
  require(after.foreground == place.foreground && after.background == place.background,
          "the editor keeps the caller's colours");
}

}  // namespace

void checkEditField(FuzzBytes bytes) {
  FuzzInput input(bytes);
  const FieldPlace place = placeOf(input);
  const std::uint8_t options = input.byte();
  const bool visibleBefore = (options & 1U) != 0U;
  const LeadingMinus leadingMinus = (options & 2U) != 0U ? LeadingMinus::Accepted : LeadingMinus::Ignored;
  const KeyScript script = keysOf(input);
  const FieldOutcome expected = expectedOutcome(script, static_cast<std::size_t>(place.maxLength), leadingMinus);

  TextScreen screen = patternedScreen();
  const ScreenSnapshot before = snapshotOf(screen);
  screen.setColours(static_cast<std::int16_t>(place.foreground), static_cast<std::int16_t>(place.background));
  screen.moveCursor(static_cast<std::int16_t>(place.row), static_cast<std::int16_t>(place.startColumn),
                    static_cast<std::int16_t>(visibleBefore ? 1 : 0));
  ScriptedKeySource source(script);
  Keyboard keyboard(source);

  std::optional<std::string> result;
  try {
    result = editField(screen, keyboard, static_cast<std::int16_t>(place.maxLength), leadingMinus);
  } catch (const EndOfInput&) {
  }
  require(result == expected.result, "editField returns what its rules give for the keys",
          [&] { return result ? printable(*result) : std::string("the keys ran out"); });
  if (result && *result != std::string(1, escape)) {
    const bool hasSign = leadingMinus == LeadingMinus::Accepted && result->starts_with('-');
    require(result->size() <= static_cast<std::size_t>(place.maxLength) &&
                result->find_first_not_of("0123456789.", hasSign ? 1 : 0) == std::string::npos,
            "an entry holds up to maxLength digits and points, behind a \"-\" where the field takes one",
            [&] { return printable(*result); });
  }
  checkScreen(screen, before, place, expected.entry);
}

}  // namespace zelkamo::fuzzing
