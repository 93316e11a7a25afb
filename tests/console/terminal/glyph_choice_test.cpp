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

void PrintTo(const GlyphChoice& choice, std::ostream* out) {
  constexpr const char* kinds[] = {"locale", "lineDrawing", "ascii"};
  *out << kinds[static_cast<int>(choice.kind)] << " U+" << std::hex << static_cast<std::uint32_t>(choice.character);
}

namespace {

TEST(ChooseGlyph, ShowsTheGlyphItselfWhereTheLocaleCan) {
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = glyphOf(static_cast<std::uint8_t>(byte));
    EXPECT_EQ(chooseGlyph(glyph, true), (GlyphChoice{Kind::locale, glyph})) << "byte " << byte;
  }
}

TEST(ChooseGlyph, ShowsPrintableAsciiAsItselfInAnyLocale) {
  for (char32_t glyph = U' '; glyph <= U'~'; ++glyph) {
    EXPECT_EQ(chooseGlyph(glyph, false), (GlyphChoice{Kind::locale, glyph}))
        << "U+" << std::hex << static_cast<std::uint32_t>(glyph);
  }
}

struct Fallback {
  std::uint8_t byte;
  GlyphChoice expected;
};

TEST(ChooseGlyph, FallsBackToTheLineDrawingSetOrAnAsciiLikeness) {
  const Fallback cases[] = {
      {196, {Kind::lineDrawing, U'q'}}, {205, {Kind::lineDrawing, U'q'}},  // ─ ═
      {179, {Kind::lineDrawing, U'x'}}, {186, {Kind::lineDrawing, U'x'}},  // │ ║
      {201, {Kind::lineDrawing, U'l'}}, {187, {Kind::lineDrawing, U'k'}},  // ╔ ╗
      {200, {Kind::lineDrawing, U'm'}}, {188, {Kind::lineDrawing, U'j'}},  // ╚ ╝
      {206, {Kind::lineDrawing, U'n'}}, {197, {Kind::lineDrawing, U'n'}},  // ╬ ┼
      {219, {Kind::lineDrawing, U'0'}}, {176, {Kind::lineDrawing, U'h'}},  // █ ░
      {16, {Kind::lineDrawing, U'+'}},  {17, {Kind::lineDrawing, U','}},   // ► ◄
      {248, {Kind::lineDrawing, U'f'}}, {250, {Kind::lineDrawing, U'~'}},  // ° ·
      {132, {Kind::ascii, U'a'}},       {129, {Kind::ascii, U'u'}},        // ä ü
      {154, {Kind::ascii, U'U'}},       {225, {Kind::ascii, U's'}},        // Ü ß
      {253, {Kind::ascii, U'2'}},       {252, {Kind::ascii, U'3'}},        // ² ³
      {0, {Kind::locale, U' '}},        {1, {Kind::ascii, U'?'}},          // blank, ☺
  };
  for (const auto& fallback : cases) {
    EXPECT_EQ(chooseGlyph(glyphOf(fallback.byte), false), fallback.expected) << "byte " << int{fallback.byte};
  }
}

TEST(ChooseGlyph, NeverSendsALocaleSomethingItCannotShow) {
  // The letters that curses' line-drawing set knows; anything else would print as a plain letter.
  constexpr std::string_view acsLetters = "+,-.0`afghijklmnopqrstuvwxyz{|}~";
  for (int byte = 0; byte < 256; ++byte) {
    const GlyphChoice choice = chooseGlyph(glyphOf(static_cast<std::uint8_t>(byte)), false);
    switch (choice.kind) {
      case Kind::lineDrawing:
        EXPECT_NE(acsLetters.find(static_cast<char>(choice.character)), std::string_view::npos) << "byte " << byte;
        break;
      case Kind::locale:
      case Kind::ascii: EXPECT_TRUE(choice.character >= U' ' && choice.character <= U'~') << "byte " << byte; break;
    }
  }
}

}  // namespace
}  // namespace zelkamo
