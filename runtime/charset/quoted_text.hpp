#pragma once
// A text the user gave (an argument, an input line, an environment variable),
// quoted for a message on standard error so that no byte of it can act on the terminal.

#include <string>
#include <string_view>

namespace zelkamo {

/// The longest stretch of the user's text that a message shows, in bytes.
inline constexpr std::size_t shownUserBytes = 40;

/// The user's text between "»" and "«", safe to show: every byte of a control
/// character (C0, DEL, and C1 as UTF-8) and every byte that is no part of valid
/// UTF-8 as "\xNN", an invisible format character (U+FEFF, U+200B, U+202E,
/// U+2028, ...) as "\u{202E}"; the rest, valid UTF-8, as it came. A text longer than
/// shownUserBytes is cut before the first character that would pass that many
/// bytes, with "..." behind.
std::string quotedUserText(std::string_view text);

}  // namespace zelkamo
