#pragma once
// The screens' usual steps: setting the colours of a role and writing a text at
// a place on the text screen.

#include <initializer_list>
#include <string_view>

#include "console/screen/text_screen.hpp"
#include "dialogue/palette.hpp"

namespace zelkamo {

/// Sets both colours of a role.
inline void useColours(TextScreen& screen, ColourPair colours) {
  screen.setColours(colours.foreground, colours.background);
}

/// Moves the cursor (an absent row or column keeps its value) and writes the text there.
inline void writeAt(TextScreen& screen, ValueOrCurrent row, ValueOrCurrent column, std::string_view text) {
  screen.moveCursor(row, column);
  screen.writeText(text);
}

/// Writes the texts one after the other, each as an item of its own, so that one
/// that does not fit in the rest of the row starts on the next row by itself.
inline void writeEach(TextScreen& screen, std::initializer_list<std::string_view> texts) {
  for (const std::string_view text : texts) screen.writeText(text);
}

}  // namespace zelkamo
