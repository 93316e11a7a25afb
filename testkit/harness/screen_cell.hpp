#pragma once
// One character cell of the emulated terminal, as a test reads it back.

#include <iosfwd>
#include <string>

namespace zelkamo::testing {

/// One cell as the emulator shows it.
struct ScreenCell {
  std::string text;     ///< the cell's character as UTF-8 ("" for an empty cell)
  int foreground = -1;  ///< palette index 0..255, or -1 for the default colour
  int background = -1;  ///< palette index 0..255, or -1 for the default colour
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;

  bool operator==(const ScreenCell&) const = default;
};

/// Terminal palette indices of the PC colours that the program's screens use.
namespace shownColour {
inline constexpr int red = 1;
inline constexpr int green = 2;
inline constexpr int blue = 4;
inline constexpr int lightGrey = 7;
inline constexpr int brightWhite = 15;
}  // namespace shownColour

/// Whether the cell shows no glyph on palette colour `colour` (an erased cell or a
/// written blank): how the program draws a full block where the terminal can.
bool filledWith(const ScreenCell& cell, int colour);

/// Writes the cell as {"X" fg 1 bg 7 bold underline}, for test failure messages.
std::ostream& operator<<(std::ostream& out, const ScreenCell& cell);

}  // namespace zelkamo::testing
