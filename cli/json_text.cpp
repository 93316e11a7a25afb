/*
 * Turns text of uncertain validity into a quoted JSON string, appended to what the caller has
 * already built. The loop takes one character off the front at a time: ASCII is copied or escaped,
 * longer sequences are checked first and then copied whole.
 */
#include "cli/json_text.hpp"

#include <cstdint>

#include "runtime/charset/utf8.hpp"

namespace zelkamo {
namespace {

/// U+FFFD, the replacement character, in UTF-8.
constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

/// The short escape of a character that JSON has one for, or 0.
char shortEscape(char c) noexcept {
  switch (c) {
    case '"': return '"';
    case '\\': return '\\';
    case '\b': return 'b';
    case '\f': return 'f';
    case '\n': return 'n';
    case '\r': return 'r';
    case '\t': return 't';
    default: return 0;
  }
}

void appendEscaped(std::string& out, char c) {
  if (const char escape = shortEscape(c); escape != 0) {
    out += '\\';
    out += escape;
    return;
  }
  constexpr std::string_view hexDigits = "0123456789abcdef";
  const auto byte = static_cast<std::uint8_t>(c);
  out += "\\u00";
  out += hexDigits[byte >> 4U];
  out += hexDigits[byte & 0xFU];
}

}  // namespace

void appendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  while (!utf8.empty()) {
    const char c = utf8.front();
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x80) {
      if (byte < 0x20 || c == '"' || c == '\\') {
        appendEscaped(out, c);
      } else {
        out += c;
      }
      utf8.remove_prefix(1);
      continue;
    }
    const std::size_t length = utf8::validCharacterLength(utf8);
    if (length == 0) {
      out += replacementCharacter;
      // Dropping a single byte lets a valid character right behind a broken one still be
      // recognised, and keeps the loop advancing.
      utf8.remove_prefix(1);
    } else {
      out += utf8.substr(0, length);
      utf8.remove_prefix(length);
    }
  }
  out += '"';
}

}  // namespace zelkamo
