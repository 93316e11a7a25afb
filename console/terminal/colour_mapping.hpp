#pragma once
// How a cell's PC colour byte looks on a curses terminal. Pure, so that the
// mapping is tested without a terminal.

#include <cstdint>
#include <optional>

namespace zelkamo {

/// The curses colour numbers, in the order every curses implementation gives them.
namespace cursesColour {
inline constexpr short black = 0;
inline constexpr short red = 1;
inline constexpr short green = 2;
inline constexpr short yellow = 3;
inline constexpr short blue = 4;
inline constexpr short magenta = 5;
inline constexpr short cyan = 6;
inline constexpr short white = 7;
/// Added to a colour number for its bright form on terminals with 16 colours or more.
inline constexpr short bright = 8;
}  // namespace cursesColour

/// How one cell is shown: its curses colours (when the terminal has them) and attributes.
struct CellStyle {
  bool coloured = false;  ///< whether `foreground` and `background` apply
  short foreground = cursesColour::white;
  short background = cursesColour::black;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

/// The curses colour of a PC colour 0 to 7 (1 blue is COLOR_BLUE, 6 brown is COLOR_YELLOW).
short cursesColourOf(int pcColour);

/// The style of a colour byte (bit 7 blink, bits 6 to 4 background, 3 to 0 foreground)
/// on a terminal with `terminalColours` colours; 0 stands for a terminal without colour.
CellStyle cellStyleOf(std::uint8_t attribute, int terminalColours);

/// The style of a blank that shows a full block of colour byte `attribute` as a cell
/// filled with the block's colour (its background), which leaves no gaps whatever the
/// font; nullopt where the block stays a glyph: without colour, blinking, or in a bright
/// colour that an eight-colour terminal shows as bold and cannot take as a background.
std::optional<CellStyle> solidBlockFill(std::uint8_t attribute, int terminalColours);

}  // namespace zelkamo
