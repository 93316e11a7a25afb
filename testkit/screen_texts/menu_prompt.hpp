#pragma once
// The menu's prompt in row 50 in front of its field, for the tests that look
// for it on a screen: their one copy of what the menu writes there.

#include <string_view>

#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo::testing {

inline constexpr Utf8Literal menuPromptLiteral = " Wähle die Umrechnungsart (1...96) oder [Esc] zum Beenden:";

/// In UTF-8, as a terminal shows it.
inline constexpr std::string_view menuPrompt(menuPromptLiteral.bytes.data(), menuPromptLiteral.bytes.size() - 1);

/// In code page 850, as the text screen holds it.
inline constexpr std::string_view menuPromptCp850 = cp850_literal_detail::converted<menuPromptLiteral>.view();

}  // namespace zelkamo::testing
