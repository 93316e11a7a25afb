// How code page 850 glyphs reach terminals whose locale has them, and those
// whose locale does not.

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "console/terminal/glyph_choice.hpp"
#include "runtime/charset/cp850.hpp"

namespace zelkamo {
namespace {

using Kind = GlyphChoice::Kind;

}  // namespace

// GoogleTest finds this printer by argument-dependent lookup in the namespace of GlyphChoice. That
// lookup skips the unnamed namespace, so the function stands between its two halves; moved inside,
// failures would no longer print through it.
void PrintTo(const GlyphChoice& choice, std::ostream* out) {
  // Indexed by the numeric value of the kind, so the order of the names must match the values of
  // the enumerators.
  constexpr const char* kinds[] = {"locale", "lineDrawing", "ascii"};
  *out << kinds[static_cast<int>(choice.kind)] << " U+" << std::hex << static_cast<std::uint32_t>(choice.character);
}

namespace {

TEST(ChooseGlyph, ShowsTheGlyphItselfWhereTheLocaleCan) {
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
  // end.
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = glyphOf(static_cast<std::uint8_t>(byte));
    EXPECT_EQ(chooseGlyph(glyph, true), (GlyphChoice{Kind::Locale, glyph})) << "byte " << byte;
  }
}

TEST(ChooseGlyph, ShowsPrintableAsciiAsItselfInAnyLocale) {
  // Both ends count: U+0020 to U+007E, 95 characters. Even with the flag false the expected kind
  // is Locale, since nothing is substituted.
  for (char32_t glyph = U' '; glyph <= U'~'; ++glyph) {
    EXPECT_EQ(chooseGlyph(glyph, false), (GlyphChoice{Kind::Locale, glyph}))
        << "U+" << std::hex << static_cast<std::uint32_t>(glyph);
  }
}

struct Fallback {
  std::uint8_t byte;
  GlyphChoice expected;
};

TEST(ChooseGlyph, FallsBackToTheLineDrawingSetOrAnAsciiLikeness) {
  // For LineDrawing the character is the set's letter, not the sign shown: 196 and 205 both expect
  // 'q', so double lines fall together with single ones. A glyph without a likeness, such as byte
  // 1, expects '?'.
  const Fallback cases[] = {
      {196, {Kind::LineDrawing, U'q'}}, {205, {Kind::LineDrawing, U'q'}},  // ─ ═
      {179, {Kind::LineDrawing, U'x'}}, {186, {Kind::LineDrawing, U'x'}},  // │ ║
      {201, {Kind::LineDrawing, U'l'}}, {187, {Kind::LineDrawing, U'k'}},  // ╔ ╗
      {200, {Kind::LineDrawing, U'm'}}, {188, {Kind::LineDrawing, U'j'}},  // ╚ ╝
      {206, {Kind::LineDrawing, U'n'}}, {197, {Kind::LineDrawing, U'n'}},  // ╬ ┼
      {219, {Kind::LineDrawing, U'0'}}, {176, {Kind::LineDrawing, U'h'}},  // █ ░
      {16, {Kind::LineDrawing, U'+'}},  {17, {Kind::LineDrawing, U','}},   // ► ◄
      {248, {Kind::LineDrawing, U'f'}}, {250, {Kind::LineDrawing, U'~'}},  // ° ·
      {132, {Kind::Ascii, U'a'}},       {129, {Kind::Ascii, U'u'}},        // ä ü
      {154, {Kind::Ascii, U'U'}},       {225, {Kind::Ascii, U's'}},        // Ü ß
      {253, {Kind::Ascii, U'2'}},       {252, {Kind::Ascii, U'3'}},        // ² ³
      {0, {Kind::Locale, U' '}},        {1, {Kind::Ascii, U'?'}},          // blank, ☺
  };
  for (const auto& fallback : cases) {
    // The int conversion makes a failure print the byte as a number instead of a raw character.
    EXPECT_EQ(chooseGlyph(glyphOf(fallback.byte), false), fallback.expected) << "byte " << int{fallback.byte};
  }
}

TEST(ChooseGlyph, NeverSendsALocaleSomethingItCannotShow) {
  // The letters that curses' line-drawing set knows; anything else would print as a plain letter.
  constexpr std::string_view acsLetters = "+,-.0`afghijklmnopqrstuvwxyz{|}~";
  for (int byte = 0; byte < 256; ++byte) {
    const GlyphChoice choice = chooseGlyph(glyphOf(static_cast<std::uint8_t>(byte)), false);
    // A LineDrawing character must be one of the set's letters. The other two kinds must stay
    // within printable ASCII, because the flag is false for each byte here.
    switch (choice.kind) {
      case Kind::LineDrawing:
        EXPECT_NE(acsLetters.find(static_cast<char>(choice.character)), std::string_view::npos) << "byte " << byte;
        break;
      case Kind::Locale:
      case Kind::Ascii: EXPECT_TRUE(choice.character >= U' ' && choice.character <= U'~') << "byte " << byte; break;
    }
  }
}

}  // namespace
}  // namespace zelkamo
