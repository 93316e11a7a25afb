#include "runtime/charset/cp850.hpp"

#include "runtime/charset/cp850_table.hpp"

namespace zelkamo {

using cp850_table::controlGlyphs;
using cp850_table::houseGlyph;
using cp850_table::upperHalf;

char32_t glyphOf(std::uint8_t character) {
  if (character < controlGlyphs.size()) return controlGlyphs[character];
  if (character == 127) return houseGlyph;
  if (character < 128) return character;
  return upperHalf[character - 128U];
}

std::optional<std::uint8_t> cp850Of(char32_t typed) {
  if (typed < 128) return static_cast<std::uint8_t>(typed);
  for (std::size_t index = 0; index < upperHalf.size(); ++index) {
    if (upperHalf[index] == typed) return static_cast<std::uint8_t>(128U + index);
  }
  return std::nullopt;
}

void appendUtf8(std::string& out, char32_t character) {
  const auto put = [&out](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
  const auto code = static_cast<std::uint32_t>(character);
  if (code < 0x80U) {
    put(code);
  } else if (code < 0x800U) {
    put(0xC0U | (code >> 6U));
    put(0x80U | (code & 0x3FU));
  } else if (code < 0x10000U) {
    put(0xE0U | (code >> 12U));
    put(0x80U | ((code >> 6U) & 0x3FU));
    put(0x80U | (code & 0x3FU));
  } else {
    put(0xF0U | (code >> 18U));
    put(0x80U | ((code >> 12U) & 0x3FU));
    put(0x80U | ((code >> 6U) & 0x3FU));
    put(0x80U | (code & 0x3FU));
  }
}

std::string utf8Of(std::string_view cp850Text) {
  std::string out;
  out.reserve(cp850Text.size() * 2);
  for (const char byte : cp850Text) appendUtf8(out, glyphOf(static_cast<std::uint8_t>(byte)));
  return out;
}

}  // namespace zelkamo
