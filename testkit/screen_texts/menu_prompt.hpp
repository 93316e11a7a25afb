#pragma once
// The menu's prompt in row 50 in front of its field, for the tests and the
// benchmark that look for it on a screen: their one copy of what the menu
// writes there.

#include <string>
#include <string_view>

#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo::testing {

inline constexpr Utf8Literal menuPromptLiteral = " Wähle die Umrechnungsart (1...96) oder [Esc] zum Beenden:";

/// In UTF-8, as a terminal shows it.
inline constexpr std::string_view menuPrompt(menuPromptLiteral.bytes.data(), menuPromptLiteral.bytes.size() - 1);

/// In code page 850, as the text screen holds it.
inline constexpr std::string_view menuPromptCp850 = cp850_literal_detail::converted<menuPromptLiteral>.view();

/// The column, from 1, of the choice field's first place in row 50, where the
/// cursor waits: the prompt starts in column 9, and the field's "[" follows it.
inline constexpr int menuChoiceColumn = 9 + static_cast<int>(menuPromptCp850.size()) + 1;

/// Its last word, "Beenden:", for looking for the menu on a terminal: ASCII,
/// so every locale shows it alike (also one without "ä"), and short, so that
/// the raw output holds it whole where curses rewrites only the cells that
/// changed.
inline constexpr std::string_view menuPromptEnd = menuPrompt.substr(menuPrompt.rfind(' ') + 1);

/// The prompt's last word and its two-place choice field as a terminal shows
/// them: "[  ]" while the field is empty, "[11]" with 11 typed.
inline std::string menuPromptWithChoice(std::string_view choice = "  ") {
  return std::string(menuPromptEnd) + "[" + std::string(choice) + "]";
}

}  // namespace zelkamo::testing
