#pragma once
// How a code page 850 glyph reaches a terminal whose locale may not have it.
// Pure: whether the locale can show the glyph is asked by the caller.

#include <cstdint>

namespace zelkamo {

/// The form in which one glyph is written.
struct GlyphChoice {
  enum class Kind : std::uint8_t {
    Locale,       ///< the glyph itself, in the locale's encoding
    LineDrawing,  ///< the terminal's line-drawing set; `character` is the curses ACS letter ('q' for ─)
    Ascii,        ///< an ASCII stand-in; `character` is that letter or sign
  };
  Kind kind = Kind::Ascii;
  char32_t character = U'?';
  friend bool operator==(const GlyphChoice&, const GlyphChoice&) = default;
};

/// Chooses how to show `glyph`: as itself when the locale can show it in one
/// cell, otherwise through the line-drawing set where that has a likeness (box,
/// block, arrow and a few signs), otherwise as an ASCII stand-in ('?' when nothing fits).
GlyphChoice chooseGlyph(char32_t glyph, bool localeShowsIt);

}  // namespace zelkamo
