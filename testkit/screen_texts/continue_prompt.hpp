#pragma once
// The prompt in row 50 after a conversion pass, for the tests and the
// benchmark that look for it on a screen: their one copy of what the
// conversion screen writes there.

#include <string_view>

#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo::testing {

inline constexpr Utf8Literal continuePromptLiteral = " [beliebige Taste]...Neue Berechnung │ [Esc]...Zurück zum Menü ";

/// In UTF-8, as a terminal shows it.
inline constexpr std::string_view continuePrompt(continuePromptLiteral.bytes.data(),
                                                 continuePromptLiteral.bytes.size() - 1);

/// In code page 850, as the text screen holds it.
inline constexpr std::string_view continuePromptCp850 = cp850_literal_detail::converted<continuePromptLiteral>.view();

}  // namespace zelkamo::testing
