/*
 * Checks and decodes one UTF-8 character at a time. The decoder takes the sequence length from the
 * size of its view and validates nothing, so it must get exactly the bytes that the length check
 * accepted.
 */
#include "runtime/charset/utf8.hpp"

namespace zelkamo::utf8 {
namespace {

bool isContinuation(unsigned char c) noexcept { return (c & 0xC0U) == 0x80U; }

}  // namespace

std::size_t validCharacterLength(std::string_view text) noexcept {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The range of the second byte narrows at the edges of each length.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // E0 80 to E0 9F would encode values below U+0800, which fit in two bytes.
    if (lead == 0xE0) low = 0xA0;
    // ED A0 and above would encode the surrogates from U+D800.
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Must precede the reads below, which would otherwise run past a cut sequence.
  if (text.size() < length) return 0;
  const auto second = static_cast<unsigned char>(text[1]);
  if (second < low || second > high) return 0;
  for (std::size_t at = 2; at < length; ++at) {
    if (!isContinuation(static_cast<unsigned char>(text[at]))) return 0;
  }
  return length;
}

char32_t codePointOf(std::string_view character) noexcept {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead;
  // The shift strips the length marker from the lead: for E2 96 88 the mask is 0F, leaving 2, and
  // the followers make it 96, then 2588 (hexadecimal).
  char32_t code = lead & (0x7FU >> character.size());
  for (const char follower : character.substr(1)) code = (code << 6U) | (static_cast<unsigned char>(follower) & 0x3FU);
  return code;
}

}  // namespace zelkamo::utf8
