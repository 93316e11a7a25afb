// Code page 850: the glyphs the program's screens show, typed characters back to
// bytes, and UTF-8 at the terminal's edge.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/charset/cp850.hpp"

namespace zelkamo {
namespace {

// The name goes into the failure message, where a byte number alone would say little about the
// glyph.
struct GlyphCase {
  std::uint8_t byte;
  char32_t glyph;
  const char* name;
};

TEST(Cp850Glyphs, TheCharactersTheScreensUseShowTheirGlyphs) {
  const std::vector<GlyphCase> cases = {
      {0, U' ', "blank"},
      {16, U'\u25BA', "right-pointing triangle"},
      {179, U'\u2502', "light vertical"},
      {186, U'\u2551', "double vertical"},
      {187, U'\u2557', "double down and left"},
      {188, U'\u255D', "double up and left"},
      {196, U'\u2500', "light horizontal"},
      {200, U'\u255A', "double up and right"},
      {201, U'\u2554', "double down and right"},
      {205, U'\u2550', "double horizontal"},
      {219, U'\u2588', "full block"},
      {248, U'\u00B0', "degree sign"},
      {250, U'\u00B7', "middle dot"},
      {252, U'\u00B3', "superscript three"},
      {253, U'\u00B2', "superscript two"},
      {132, U'\u00E4', "a umlaut"},
      {129, U'\u00FC', "u umlaut"},
      {154, U'\u00DC', "capital U umlaut"},
      {'A', U'A', "ASCII letter"},
      {'.', U'.', "ASCII point"},
      {127, U'\u2302', "house"},
      {8, U'\u25D8', "inverse bullet"},
  };
  for (const GlyphCase& c : cases) {
    // Compared as plain integers, so a mismatch prints both code points as numbers.
    EXPECT_EQ(static_cast<std::uint32_t>(glyphOf(c.byte)), static_cast<std::uint32_t>(c.glyph))
        << c.name << " (byte " << int{c.byte} << ")";
  }
}

TEST(Cp850Glyphs, TypedCharactersMapBackToTheirBytesInTheUpperHalf) {
  // The counter is an int because a std::uint8_t could not exceed 255 and the loop would not end.
  for (int byte = 128; byte <= 255; ++byte) {
    const auto character = static_cast<std::uint8_t>(byte);
    // The round trip also shows that no two bytes of this half share a glyph: cp850Of could give
    // back just one of them.
    EXPECT_EQ(cp850Of(glyphOf(character)), std::optional<std::uint8_t>(character)) << "byte " << byte;
  }
}

TEST(Cp850Glyphs, TypedAsciiStandsForItselfAndUnknownCharactersHaveNoByte) {
  EXPECT_EQ(cp850Of(U'7'), std::optional<std::uint8_t>('7'));
  EXPECT_EQ(cp850Of(U','), std::optional<std::uint8_t>(','));
  EXPECT_EQ(cp850Of(U'\u20AC'), std::nullopt) << "the euro sign is not in the code page";
  // This is the glyph of byte 16 in the table above, so below 128 cp850Of does not undo glyphOf.
  EXPECT_EQ(cp850Of(U'\u25BA'), std::nullopt) << "symbol glyphs are shown, never typed";
}

TEST(Cp850Utf8, ATextBecomesTheUtf8OfItsGlyphs) {
  EXPECT_EQ(utf8Of("\xC9\xCD\xBB"), "╔═╗");
  // The explicit length keeps the zero byte, at which a plain literal would end. It comes out as a
  // blank, like byte 0 in the glyph table.
  EXPECT_EQ(utf8Of(std::string("m\xFD\x00", 3)), "m² ");
  // The literal is split before the e, which the hexadecimal escape would otherwise take as one
  // more digit.
  EXPECT_EQ(utf8Of("Gr\x94\xE1"
                   "e"),
            "Größe");
  EXPECT_EQ(utf8Of(""), "");
}

}  // namespace
}  // namespace zelkamo
