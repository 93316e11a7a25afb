/*
 * Keeps the 16 colours in one table and builds the X resource lines from it, so the two cannot
 * differ.
 */
#include "tests/pictures/xterm_palette.hpp"

#include <cstdio>

namespace zelkamo::testing {

const std::array<Rgb, 16>& xtermPalette() {
  // Built on the first call and shared afterwards; an entry's position is its palette index, so
  // the order matters.
  static const std::array<Rgb, 16> palette = {{
      {0x00, 0x00, 0x00},
      {0xCD, 0x00, 0x00},
      {0x00, 0xCD, 0x00},
      {0xCD, 0xCD, 0x00},  // black red3 green3 yellow3
      {0x00, 0x00, 0xEE},
      {0xCD, 0x00, 0xCD},
      {0x00, 0xCD, 0xCD},
      {0xE5, 0xE5, 0xE5},  // blue2 magenta3 cyan3 gray90
      {0x7F, 0x7F, 0x7F},
      {0xFF, 0x00, 0x00},
      {0x00, 0xFF, 0x00},
      {0xFF, 0xFF, 0x00},  // gray50 red green yellow
      {0x5C, 0x5C, 0xFF},
      {0xFF, 0x00, 0xFF},
      {0x00, 0xFF, 0xFF},
      {0xFF, 0xFF, 0xFF},  // light blue magenta cyan white
  }};
  return palette;
}

std::vector<std::string> xtermPaletteResources() {
  std::vector<std::string> resources;
  for (std::size_t index = 0; index < xtermPalette().size(); ++index) {
    const Rgb colour = xtermPalette()[index];
    // Index 1 gives "XTerm*color1: #cd0000"; a two-digit index makes 22 characters and the closing
    // NUL, which fit in 32.
    std::array<char, 32> line{};
    std::snprintf(line.data(), line.size(), "XTerm*color%zu: #%02x%02x%02x", index, colour.red, colour.green,
                  colour.blue);
    resources.emplace_back(line.data());
  }
  return resources;
}

}  // namespace zelkamo::testing
