#include "dialogue/field_editor.hpp"

#include <optional>
#include <utility>

#include "console/keyboard/key_texts.hpp"
#include "runtime/number_texts/number_scan.hpp"

namespace zelkamo {
namespace {

/// The key as the entry takes it: a typed "," counts as the point.
std::string asEntryKey(std::string_view key) {
  return key.size() == 1 ? std::string(1, commaAsPoint(key[0])) : std::string(key);
}

/// Whether the key is one that goes into the entry: a single digit or point.
bool isEntryCharacter(const std::string& key) {
  return key.size() == 1 && ((key[0] >= '0' && key[0] <= '9') || key[0] == decimalPoint);
}

/// Whether the key is a sign that the entry takes: "-" in front of an empty entry.
bool isLeadingMinus(const std::string& key, const std::string& entry, LeadingMinus leadingMinus) {
  return leadingMinus == LeadingMinus::Accepted && entry.empty() && key == "-";
}

/// Applies a key that does not end the entry; any other key leaves it as it is.
void applyKey(std::string& entry, const std::string& key, std::size_t maxLength, LeadingMinus leadingMinus) {
  if (key == keyText::backspace) {
    if (!entry.empty()) entry.pop_back();
  } else if (isLeadingMinus(key, entry, leadingMinus)) {
    entry += key;  // an empty entry always has room for it
  } else if (isEntryCharacter(key)) {
    // A full field takes the key in place of its last character rather than refusing it.
    if (entry.size() == maxLength) {
      entry.back() = key[0];
    } else {
      entry += key;
    }
  }
}

/// Shows the entry inside the brackets and leaves the cursor, visible, just behind
/// it, or on its last character when the field is full, never on "]".
void redisplay(TextScreen& screen, const std::string& entry, std::int16_t insideColumn, std::int16_t maxLength) {
  const auto length = static_cast<std::int16_t>(entry.size());
  screen.moveCursor(std::nullopt, insideColumn);
  screen.writeText(std::string(static_cast<std::size_t>(maxLength), ' '));
  screen.moveCursor(std::nullopt, insideColumn);
  screen.writeText(entry);
  const std::int16_t offset = length == maxLength ? static_cast<std::int16_t>(maxLength - 1) : length;
  screen.moveCursor(std::nullopt, static_cast<std::int16_t>(insideColumn + offset), 1);
}

}  // namespace

std::string editField(TextScreen& screen, Keyboard& keyboard, std::int16_t maxLength, LeadingMinus leadingMinus,
                      std::string_view typedAhead) {
  const auto insideColumn = static_cast<std::int16_t>(screen.cursorColumn() + 1);
  const auto capacity = static_cast<std::size_t>(maxLength);
  screen.writeText("[" + std::string(capacity, ' ') + "]");

  std::string entry;
  std::string key;  // empty on the first pass, so the field is shown once before any key
  std::string ahead(typedAhead);
  for (;;) {
    if (key == keyText::enter) return entry;
    if (key == keyText::escape) return std::string(keyText::escape);
    applyKey(entry, key, capacity, leadingMinus);
    redisplay(screen, entry, insideColumn, maxLength);
    key = asEntryKey(ahead.empty() ? keyboard.waitPolledKey() : std::exchange(ahead, {}));
  }
}

bool startsEntry(std::string_view key, LeadingMinus leadingMinus) {
  std::string entry;
  applyKey(entry, asEntryKey(key), 1, leadingMinus);
  return !entry.empty();
}

}  // namespace zelkamo
