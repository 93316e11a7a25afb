/*
 * Encodes one code point as one to four UTF-8 bytes: its range picks the length, the lead byte
 * carries the top bits and each byte after it six more.
 */
#include "tests/harness/utf8_encoding.hpp"

namespace zelkamo::testing {

namespace {

char byteOf(char32_t bits) { return static_cast<char>(static_cast<unsigned char>(bits)); }

}  // namespace

void appendUtf8(std::string& text, char32_t codePoint) {
  // Replaced before the length is chosen, so a bad value leaves through the three-byte branch as
  // EF BF BD.
  if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
  if (codePoint < 0x80) {
    text += byteOf(codePoint);
  } else if (codePoint < 0x800) {
    text += byteOf(0xC0 | (codePoint >> 6));
    text += byteOf(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    // U+20AC becomes E2 82 AC: top bits 2, then 0x02 and 0x2C, each with 0x80 set.
    text += byteOf(0xE0 | (codePoint >> 12));
    text += byteOf(0x80 | ((codePoint >> 6) & 0x3F));
    text += byteOf(0x80 | (codePoint & 0x3F));
  } else {
    text += byteOf(0xF0 | (codePoint >> 18));
    text += byteOf(0x80 | ((codePoint >> 12) & 0x3F));
    text += byteOf(0x80 | ((codePoint >> 6) & 0x3F));
    text += byteOf(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace zelkamo::testing
