#pragma once
// How a cell's PC colour byte looks on a curses terminal, and the colour pairs
// that show it, handed out as the screen first needs each combination so that
// a terminal with few pairs (64 on an eight-colour xterm) is enough. Pure, so
// that both are tested without a terminal.

#include <array>
#include <cstddef>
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
  bool underline = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

/// Whether the user lets the screen have colour: not where NO_COLOR, whose
/// value is `noColour` (null where it is unset), is set and not empty.
bool colourAllowed(const char* noColour);

/// The curses colour of a PC colour 0 to 7 (1 blue is COLOR_BLUE, 6 brown is COLOR_YELLOW).
short cursesColourOf(int pcColour);

/// The style of a colour byte (bit 7 blink, bits 6 to 4 background, 3 to 0 foreground)
/// on a terminal with `terminalColours` colours; 0 stands for a screen without colour,
/// where attributes show the parts of a screen that its colours tell apart.
CellStyle cellStyleOf(std::uint8_t attribute, int terminalColours);

/// The style of a blank that shows a full block of colour byte `attribute` as a cell
/// filled with the block's colour (its background), which leaves no gaps whatever the
/// font; without colour, a blank in reverse video. Nullopt where the block stays a
/// glyph: blinking, or in a bright colour that an eight-colour terminal shows as bold
/// and cannot take as a background.
std::optional<CellStyle> solidBlockFill(std::uint8_t attribute, int terminalColours);

/// Pair numbers for foreground and background combinations of curses colours 0 to 15.
class ColourPairs {
 public:
  /// One combination's pair; `isNew` when the caller has to define it (init_pair) first.
  struct Pair {
    short number = 0;
    bool isNew = false;
  };

  /// A table for a terminal with `pairCount` pairs (COLOR_PAIRS). Pair 0, which
  /// cannot be defined, is the combination that the terminal has been told its
  /// default colours are (assume_default_colors).
  ColourPairs(int pairCount, short defaultForeground, short defaultBackground);

  /// The pair of these colours. When every pair is taken, a new combination
  /// gets an existing pair with the same background, so that no cell loses its
  /// background, or pair 0 when there is none.
  Pair pairFor(short foreground, short background);

  /// A pair number of its own for colours outside the table (the terminal's
  /// default colours), taken from those still free and never handed out by
  /// pairFor; 0 when none is free.
  short reservePair();

 private:
  static constexpr int colourCount = 16;
  static std::size_t indexOf(short foreground, short background);

  int pairCount_;
  std::size_t defaultIndex_;  ///< the combination of pair 0
  short nextNumber_ = 1;
  std::array<short, colourCount * colourCount> numbers_{};  ///< 0 where not yet handed out
};

}  // namespace zelkamo
