#include "console/terminal/glyph_choice.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace zelkamo {
namespace {

using Likeness = std::pair<char32_t, char>;

// clang-format off
// Glyphs with a likeness in the line-drawing set, and its curses ACS letter.
// The set has single lines only, so double lines share the single ones.
constexpr std::array<Likeness, 44> lineDrawing = {{
    {U'\u2500', 'q'}, {U'\u2550', 'q'}, {U'\u2502', 'x'}, {U'\u2551', 'x'},  // ─ ═ │ ║
    {U'\u250C', 'l'}, {U'\u2554', 'l'}, {U'\u2510', 'k'}, {U'\u2557', 'k'},  // ┌ ╔ ┐ ╗
    {U'\u2514', 'm'}, {U'\u255A', 'm'}, {U'\u2518', 'j'}, {U'\u255D', 'j'},  // └ ╚ ┘ ╝
    {U'\u251C', 't'}, {U'\u2560', 't'}, {U'\u2524', 'u'}, {U'\u2563', 'u'},  // ├ ╠ ┤ ╣
    {U'\u2534', 'v'}, {U'\u2569', 'v'}, {U'\u252C', 'w'}, {U'\u2566', 'w'},  // ┴ ╩ ┬ ╦
    {U'\u253C', 'n'}, {U'\u256C', 'n'},                                      // ┼ ╬
    {U'\u2588', '0'}, {U'\u2584', '0'}, {U'\u2580', '0'}, {U'\u25A0', '0'}, {U'\u25AC', '0'},  // █ ▄ ▀ ■ ▬
    {U'\u2593', 'a'}, {U'\u2592', 'a'}, {U'\u2591', 'h'},                    // ▓ ▒ ░
    {U'\u25BA', '+'}, {U'\u2192', '+'}, {U'\u25C4', ','}, {U'\u2190', ','},  // ► → ◄ ←
    {U'\u25B2', '-'}, {U'\u2191', '-'}, {U'\u25BC', '.'}, {U'\u2193', '.'},  // ▲ ↑ ▼ ↓
    {U'\u00B0', 'f'}, {U'\u00B1', 'g'}, {U'\u00B7', '~'}, {U'\u2022', '~'},  // ° ± · •
    {U'\u2666', '`'}, {U'\u00A3', '}'},                                      // ♦ £
}};
// clang-format on

// ASCII stand-ins for U+00A0 to U+00FF: signs by their look, letters without their marks.
constexpr std::string_view latin1StandIns =
    " !c#*Y|S\"ca<--r-o+23'uP.,1o>????"
    "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPs"
    "aaaaaaaceeeeiiiidnooooo/ouuuuypy";
constexpr char32_t latin1First = U'\u00A0';

// clang-format off
// ASCII stand-ins for the other glyphs of the code page that have a plain likeness.
constexpr std::array<Likeness, 10> otherStandIns = {{
    {U'\u0131', 'i'}, {U'\u0192', 'f'}, {U'\u2017', '_'}, {U'\u2195', '|'}, {U'\u2194', '-'},
    {U'\u203C', '!'}, {U'\u221F', 'L'}, {U'\u25CB', 'o'}, {U'\u263C', '*'}, {U'\u2302', '^'},
}};
// clang-format on

template <std::size_t size>
const Likeness* find(const std::array<Likeness, size>& table, char32_t glyph) {
  const auto* found =
      std::find_if(table.begin(), table.end(), [glyph](const Likeness& entry) { return entry.first == glyph; });
  return found == table.end() ? nullptr : found;
}

constexpr bool printableAscii(char32_t glyph) { return glyph >= U' ' && glyph <= U'~'; }

}  // namespace

GlyphChoice chooseGlyph(char32_t glyph, bool localeShowsIt) {
  if (localeShowsIt || printableAscii(glyph)) return {GlyphChoice::Kind::Locale, glyph};
  if (const auto* likeness = find(lineDrawing, glyph)) {
    return {GlyphChoice::Kind::LineDrawing, static_cast<char32_t>(likeness->second)};
  }
  if (glyph >= latin1First && glyph - latin1First < latin1StandIns.size()) {
    return {GlyphChoice::Kind::Ascii, static_cast<char32_t>(latin1StandIns[glyph - latin1First])};
  }
  if (const auto* likeness = find(otherStandIns, glyph)) {
    return {GlyphChoice::Kind::Ascii, static_cast<char32_t>(likeness->second)};
  }
  return {};
}

}  // namespace zelkamo
