#pragma once
// Code page 850, the character set of every text inside the program. Texts are
// converted to and from Unicode only at the terminal's edge.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelkamo {

/// The glyph that a code page 850 byte shows on screen: 0 is a blank, 1 to 31
/// and 127 are the PC's symbol glyphs (16 is ►), 128 to 255 the code page's letters,
/// signs and box characters.
char32_t glyphOf(std::uint8_t character);

/// The code page 850 byte of a typed Unicode character: ASCII stands for itself,
/// the letters and signs of 128 to 255 for their bytes; nullopt for anything else.
std::optional<std::uint8_t> cp850Of(char32_t typed);

/// A code page 850 text as UTF-8, each byte shown as its glyph.
std::string utf8Of(std::string_view cp850Text);

}  // namespace zelkamo
