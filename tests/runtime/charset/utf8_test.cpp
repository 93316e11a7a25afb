// UTF-8 as the program encodes and decodes it: the bytes of each length, and
// the validity, length and code point of a character read back.
#include "runtime/charset/utf8.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zelkamo {
namespace {

struct Utf8Case {
  char32_t character;
  std::string utf8;
};

// Encoding and decoding share this table. It holds the edges where the length changes: U+07FF is
// the last character of two bytes, U+0800 the first of three, and U+10FFFF the last code point of
// all.
const std::vector<Utf8Case> characters = {
    {U'A', "A"},
    {U'\u00E4', "\xC3\xA4"},
    {U'\u07FF', "\xDF\xBF"},
    {U'\u0800', "\xE0\xA0\x80"},
    {U'\u2550', "\xE2\x95\x90"},
    {U'\U0001F600', "\xF0\x9F\x98\x80"},
    {U'\U0010FFFF', "\xF4\x8F\xBF\xBF"},
};

TEST(Utf8, EncodesOneTwoThreeAndFourByteCharacters) {
  for (const Utf8Case& c : characters) {
    // The text starts non-empty to show that append adds to it and does not replace it.
    std::string out = "x";
    utf8::append(out, c.character);
    EXPECT_EQ(out, "x" + c.utf8) << "U+" << std::hex << static_cast<std::uint32_t>(c.character);
  }
}

TEST(Utf8, WhatIsNoScalarValueIsWrittenAsTheReplacementCharacter) {
  // The two ends of the surrogate range and the first value past U+10FFFF. They are built from
  // numbers because a character literal can't name them.
  for (const char32_t noCharacter : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
    std::string out;
    utf8::append(out, noCharacter);
    EXPECT_EQ(out, "\uFFFD");
  }
}

TEST(Utf8, ReadsBackEachCharacterWithItsLength) {
  for (const Utf8Case& c : characters) {
    // The z behind the character shows that the length covers the first character and not the
    // whole text.
    EXPECT_EQ(utf8::validCharacterLength(c.utf8 + "z"), c.utf8.size()) << c.utf8;
    EXPECT_EQ(static_cast<std::uint32_t>(utf8::codePointOf(c.utf8)), static_cast<std::uint32_t>(c.character));
  }
  static_assert(utf8::validCharacterLength("\xC3\xA4") == 2, "usable in constant expressions");
  static_assert(utf8::codePointOf("\xE2\x95\x90") == U'\u2550');
}

}  // namespace
}  // namespace zelkamo
