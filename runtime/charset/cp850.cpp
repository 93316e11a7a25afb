/*
 * Converts between code page 850 bytes and Unicode through shared tables: by index towards
 * Unicode, by linear search on the way back.
 */
#include "runtime/charset/cp850.hpp"

#include "runtime/charset/cp850_table.hpp"
#include "runtime/charset/utf8.hpp"

namespace zelkamo {

using cp850_table::controlGlyphs;
using cp850_table::houseGlyph;
using cp850_table::upperHalf;

char32_t glyphOf(std::uint8_t character) {
  if (character < controlGlyphs.size()) return controlGlyphs[character];
  if (character == 127) return houseGlyph;
  if (character < 128) return character;
  // Byte 129 reads entry 1, which is ü.
  return upperHalf[character - 128U];
}

std::optional<std::uint8_t> cp850Of(char32_t typed) {
  if (typed < 128) return static_cast<std::uint8_t>(typed);
  // Symbol glyphs are not searched, so ► gives nullopt although glyphOf(16) yields it.
  for (std::size_t index = 0; index < upperHalf.size(); ++index) {
    if (upperHalf[index] == typed) return static_cast<std::uint8_t>(128U + index);
  }
  return std::nullopt;
}

std::string utf8Of(std::string_view cp850Text) {
  std::string out;
  // Only a first estimate: a box character takes three bytes in UTF-8, and the string then grows.
  out.reserve(cp850Text.size() * 2);
  for (const char byte : cp850Text) utf8::append(out, glyphOf(static_cast<std::uint8_t>(byte)));
  return out;
}

}  // namespace zelkamo
