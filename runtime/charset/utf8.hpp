#pragma once
// UTF-8, the one encoding and decoding of the program: how long the character
// a lead byte begins is, which bytes may follow it, the code point of a valid
// character and the bytes of a code point. Constant expressions, so that the
// compile-time conversion of the program's texts uses them too.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelkamo::utf8 {

/// The length of the character that a lead byte begins, or 0 when the byte
/// cannot begin one (a continuation byte, an overlong lead C0 or C1, F5 and above).
constexpr std::size_t sequenceLength(std::uint8_t lead) noexcept {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

/// Whether `byte` may stand at `position` (from 1) after `lead`. The narrower
/// ranges after E0, ED, F0 and F4 refuse overlong forms, surrogates and code
/// points beyond U+10FFFF.
constexpr bool fitsAfter(std::uint8_t lead, std::size_t position, std::uint8_t byte) noexcept {
  std::uint8_t lowest = 0x80;
  std::uint8_t highest = 0xBF;
  if (position == 1) {
    if (lead == 0xE0) lowest = 0xA0;
    if (lead == 0xED) highest = 0x9F;
    if (lead == 0xF0) lowest = 0x90;
    if (lead == 0xF4) highest = 0x8F;
  }
  return byte >= lowest && byte <= highest;
}

/// The length of the valid UTF-8 character at the start of `text` (not
/// empty), or 0 for an invalid sequence: a stray continuation byte, an
/// overlong form, a surrogate, a code point above U+10FFFF, a cut sequence.
constexpr std::size_t validCharacterLength(std::string_view text) noexcept {
  const auto lead = static_cast<std::uint8_t>(text[0]);
  const std::size_t length = sequenceLength(lead);
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t position = 1; position < length; ++position) {
    if (!fitsAfter(lead, position, static_cast<std::uint8_t>(text[position]))) return 0;
  }
  return length;
}

/// The code point of one valid UTF-8 character, all of `character`.
constexpr char32_t codePointOf(std::string_view character) noexcept {
  const auto lead = static_cast<std::uint8_t>(character[0]);
  if (character.size() == 1) return lead;
  auto code = static_cast<char32_t>(lead & (0x7FU >> character.size()));
  for (std::size_t at = 1; at < character.size(); ++at) {
    code = (code << 6U) | (static_cast<std::uint8_t>(character[at]) & 0x3FU);
  }
  return code;
}

/// Appends the UTF-8 bytes of a code point; a value that is no Unicode scalar
/// value (a surrogate, beyond U+10FFFF) as U+FFFD.
inline void append(std::string& out, char32_t code) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  const auto put = [&out](std::uint32_t bits) { out.push_back(static_cast<char>(static_cast<std::uint8_t>(bits))); };
  const auto value = static_cast<std::uint32_t>(code);
  if (value < 0x80U) {
    put(value);
  } else if (value < 0x800U) {
    put(0xC0U | (value >> 6U));
    put(0x80U | (value & 0x3FU));
  } else if (value < 0x10000U) {
    put(0xE0U | (value >> 12U));
    put(0x80U | ((value >> 6U) & 0x3FU));
    put(0x80U | (value & 0x3FU));
  } else {
    put(0xF0U | (value >> 18U));
    put(0x80U | ((value >> 12U) & 0x3FU));
    put(0x80U | ((value >> 6U) & 0x3FU));
    put(0x80U | (value & 0x3FU));
  }
}

}  // namespace zelkamo::utf8
