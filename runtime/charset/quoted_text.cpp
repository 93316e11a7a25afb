#include "runtime/charset/quoted_text.hpp"

#include "runtime/charset/cp850.hpp"
#include "runtime/charset/cp850_literal.hpp"
#include "runtime/charset/utf8.hpp"

namespace zelkamo {
namespace {

/// A control character: C0 and DEL as one byte, C1 (U+0080 to U+009F) as the
/// two bytes C2 80 to C2 9F.
bool isControl(std::string_view character) noexcept {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
  return lead == 0xC2 && static_cast<unsigned char>(character[1]) <= 0x9F;
}

/// Unicode's invisible format characters (general category Cf) and the line
/// and paragraph separators: they show nothing, or turn the text around them
/// (U+202E sets what follows right to left), so a message shows their numbers.
bool isInvisibleFormat(char32_t code) noexcept {
  struct Range {
    char32_t first;
    char32_t last;
  };
  constexpr Range ranges[] = {
      {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
      {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
      {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
      {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
      {0xE0020, 0xE007F},
  };
  for (const Range& range : ranges) {
    if (code >= range.first && code <= range.last) return true;
  }
  return false;
}

/// "\u{NNNN}": the code point in upper-case hexadecimal, at least four digits.
void appendCodePoint(std::string& out, char32_t code) {
  constexpr std::string_view hexDigits = "0123456789ABCDEF";
  std::string digits;
  for (; code != 0 || digits.size() < 4; code >>= 4U) digits.insert(digits.begin(), hexDigits[code & 0x0FU]);
  out += "\\u{" + digits + "}";
}

/// Each byte as "\xNN", upper-case hexadecimal.
void appendEscaped(std::string& out, std::string_view bytes) {
  constexpr std::string_view hexDigits = "0123456789ABCDEF";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    out += {'\\', 'x', hexDigits[byte >> 4U], hexDigits[byte & 0x0FU]};
  }
}

}  // namespace

std::string quotedUserText(std::string_view text) {
  std::string quoted = utf8Of("»"_cp850);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::string_view rest = text.substr(at);
    const std::size_t valid = utf8::validCharacterLength(rest);
    const std::size_t length = valid == 0 ? 1 : valid;
    if (at + length > shownUserBytes) break;
    const std::string_view character = rest.substr(0, length);
    if (valid == 0 || isControl(character)) {
      appendEscaped(quoted, character);
    } else if (isInvisibleFormat(utf8::codePointOf(character))) {
      appendCodePoint(quoted, utf8::codePointOf(character));
    } else {
      quoted += character;
    }
    at += length;
  }
  if (at < text.size()) quoted += "...";
  quoted += utf8Of("«"_cp850);
  return quoted;
}

}  // namespace zelkamo
