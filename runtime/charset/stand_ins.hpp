#pragma once
// Readable stand-ins for the characters of the program's texts that a
// character set may lack ("ae" for "ä", "Grad" for "°", "->" for "─►"), read as
// a German reader reads them.

#include <span>
#include <string>
#include <string_view>

namespace zelkamo {

/// A character and the text that stands for it.
struct StandIn {
  char32_t character;
  std::string_view text;
};

/// Every character that has a stand-in.
std::span<const StandIn> standIns() noexcept;

/// The stand-in of a character outside ASCII, or "?" where it has none.
std::string_view standInOf(char32_t character) noexcept;

/// The UTF-8 text as a character set with nothing beyond ASCII shows it: each
/// other character by its stand-in, each byte of invalid UTF-8 as "?".
std::string withAsciiStandIns(std::string_view utf8);

}  // namespace zelkamo
