#pragma once
// JSON strings as RFC 8259 writes them, for the command line's JSON Lines.

#include <string>
#include <string_view>

namespace zelkamo {

/// Appends the UTF-8 text as a JSON string, quotes included: '"' and '\'
/// escaped, control characters as "\n", "\t" and the like or "\u001b", every
/// byte that is no part of valid UTF-8 as U+FFFD; the rest as it stands.
void appendJsonString(std::string& out, std::string_view utf8);

}  // namespace zelkamo
