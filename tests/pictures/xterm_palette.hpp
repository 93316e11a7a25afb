#pragma once
// The 16 colours of the xterm that the README's pictures are taken in: xterm's
// own defaults, given to it explicitly so that no X resources of the machine
// change them.

#include <array>
#include <string>
#include <vector>

#include "tests/pictures/png_picture.hpp"

namespace zelkamo::testing {

/// The colour of each terminal palette index 0 to 15.
const std::array<Rgb, 16>& xtermPalette();

/// The X resources that give xterm this palette, one "XTerm*colorN: #rrggbb" a line.
std::vector<std::string> xtermPaletteResources();

}  // namespace zelkamo::testing
