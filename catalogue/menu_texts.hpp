#pragma once
// The menu's words, shared by the screen's menu and the one written line by
// line: the group names beside the entries and the prompt for a choice.

#include <string>
#include <string_view>

#include "catalogue/conversion_catalogue.hpp"
#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo {

/// The choice prompt's words in front of the count of entries.
inline constexpr std::string_view menuPromptLead = "Wähle die Umrechnungsart (1..."_cp850;
/// The choice prompt's words behind the count of entries and its ")".
inline constexpr std::string_view menuPromptTail = " oder [Esc] zum Beenden:";

/// The group name a record's row shows: its quantity without trailing blanks,
/// then dots up to the quantity's full width ("Länge.........", and no dot for
/// "Spritverbrauch", which fills it).
std::string menuGroupName(const ConversionRecord& record);

}  // namespace zelkamo
