#pragma once
// The bracketed field in which both prompts take a short numeric entry.

#include <cstdint>
#include <string>
#include <string_view>

#include "console/keyboard/keyboard.hpp"
#include "console/screen/text_screen.hpp"

namespace zelkamo {

/// Whether a field takes "-" as the first character of its entry (a sign);
/// everywhere else "-" is ignored.
enum class LeadingMinus { Ignored, Accepted };

/// Draws "[", `maxLength` blanks and "]" at the cursor in the current colours and
/// lets the user type digits and points into it ("," counts as "."), and "-" into
/// an empty entry where `leadingMinus` accepts it, delete with Backspace and
/// finish with Enter or Esc. Returns the entry on Enter, or the one-character
/// text of Esc; the field keeps showing the entry in both cases.
/// `maxLength` is at least 1, and the whole field must fit in the row.
/// `typedAhead`, when not empty, is a key text already taken from the keyboard:
/// the field handles it as the first key typed into it.
std::string editField(TextScreen& screen, Keyboard& keyboard, std::int16_t maxLength, LeadingMinus leadingMinus,
                      std::string_view typedAhead = {});

/// Whether an empty field takes the key text as the first character of its
/// entry: a digit, "." or ",", and "-" where `leadingMinus` accepts it.
bool startsEntry(std::string_view key, LeadingMinus leadingMinus);

}  // namespace zelkamo
