#pragma once
// The menu's prompt for a choice, in words shared by the screen's menu and the
// one written line by line.

#include <string_view>

#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo {

/// The choice prompt's words in front of the count of entries.
inline constexpr std::string_view menuPromptLead = "Wähle die Umrechnungsart (1..."_cp850;
/// The choice prompt's words behind the count of entries and its ")".
inline constexpr std::string_view menuPromptTail = " oder [Esc] zum Beenden:";

}  // namespace zelkamo
