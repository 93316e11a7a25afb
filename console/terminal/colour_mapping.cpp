#include "console/terminal/colour_mapping.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace zelkamo {
namespace {

// The PC palette orders its colours blue-green-red by bit; curses orders them red-green-blue.
constexpr std::array<short, 8> cursesColours = {
    cursesColour::black, cursesColour::blue,    cursesColour::green,  cursesColour::cyan,
    cursesColour::red,   cursesColour::magenta, cursesColour::yellow, cursesColour::white,
};

constexpr unsigned blinkBit = 0x80U;
constexpr unsigned brightBit = 0x08U;
constexpr int fullPalette = 16;

// Without colour, what a colour tells apart shows by attributes: a cell's
// background says which part of a screen it belongs to. The ground, black or
// light grey, stays plain; green, the colour of a result, is bold; every other
// background (title bars, prompt rows, fields) is reverse video. Yellow
// text is a warning, bold and underlined on any background. A bright
// foreground is bold everywhere.
enum class Monochrome : std::uint8_t { Plain, Bold, Reverse };
constexpr std::array<Monochrome, 8> monochromeOfBackground = {
    Monochrome::Plain,   Monochrome::Reverse, Monochrome::Bold,    Monochrome::Reverse,
    Monochrome::Reverse, Monochrome::Reverse, Monochrome::Reverse, Monochrome::Plain,
};
constexpr unsigned yellow = 0x0EU;

CellStyle monochromeStyleOf(unsigned foreground, unsigned background) {
  CellStyle style;
  if (foreground == yellow) {
    style.bold = true;
    style.underline = true;
    return style;
  }
  const Monochrome part = monochromeOfBackground[background];
  style.bold = (foreground & brightBit) != 0 || part == Monochrome::Bold;
  style.reverse = part == Monochrome::Reverse;
  return style;
}

}  // namespace

bool colourAllowed(const char* noColour) { return noColour == nullptr || *noColour == '\0'; }

// The mask drops the bright bit, so 14 and 6 both give yellow; brightness is left to the caller.
short cursesColourOf(int pcColour) { return cursesColours[static_cast<std::size_t>(pcColour) & 7U]; }

CellStyle cellStyleOf(std::uint8_t attribute, int terminalColours) {
  const unsigned foreground = attribute & 0x0FU;
  const unsigned background = (attribute >> 4U) & 0x07U;
  const bool bright = (foreground & brightBit) != 0;

  const bool blink = (attribute & blinkBit) != 0;
  if (terminalColours <= 0) {
    CellStyle style = monochromeStyleOf(foreground, background);
    style.blink = blink;
    return style;
  }
  CellStyle style;
  style.blink = blink;
  style.coloured = true;
  style.foreground = cursesColourOf(static_cast<int>(foreground));
  style.background = cursesColourOf(static_cast<int>(background));
  if (bright && terminalColours >= fullPalette) {
    style.foreground = static_cast<short>(style.foreground + cursesColour::bright);
  } else if (bright) {
    // Eight-colour terminals show the bright half of the palette as bold.
    style.bold = true;
  }
  return style;
}

std::optional<CellStyle> solidBlockFill(std::uint8_t attribute, int terminalColours) {
  if ((attribute & blinkBit) != 0) return std::nullopt;
  if (terminalColours <= 0) {
    // The terminal's own foreground colour fills the cell.
    CellStyle style;
    style.reverse = true;
    return style;
  }
  CellStyle style = cellStyleOf(attribute, terminalColours);
  if (style.bold) return std::nullopt;
  style.background = style.foreground;
  return style;
}

ColourPairs::ColourPairs(int pairCount, short defaultForeground, short defaultBackground)
    : pairCount_(std::clamp(pairCount, 0, static_cast<int>(std::numeric_limits<short>::max()))),
      defaultIndex_(indexOf(defaultForeground, defaultBackground)) {}

std::size_t ColourPairs::indexOf(short foreground, short background) {
  const auto clampColour = [](short colour) {
    return static_cast<std::size_t>(std::clamp<short>(colour, 0, colourCount - 1));
  };
  return clampColour(foreground) * colourCount + clampColour(background);
}

ColourPairs::Pair ColourPairs::pairFor(short foreground, short background) {
  const std::size_t index = indexOf(foreground, background);
  if (index == defaultIndex_) return {0, false};
  short& number = numbers_[index];
  if (number != 0) return {number, false};
  // Counting starts at 1, so 64 pairs serve 63 combinations besides the default; the clamp in the
  // constructor keeps the counter within a short.
  if (nextNumber_ < pairCount_) {
    number = nextNumber_++;
    return {number, true};
  }
  for (short other = 0; other < colourCount; ++other) {
    const std::size_t otherIndex = indexOf(other, background);
    // Pair 0 has the wanted background too, so it counts as a match.
    if (otherIndex == defaultIndex_) return {0, false};
    if (numbers_[otherIndex] != 0) return {numbers_[otherIndex], false};
  }
  return {0, false};
}

// The number is not entered in numbers_, so the search in pairFor for a shared background cannot
// return it.
short ColourPairs::reservePair() { return nextNumber_ < pairCount_ ? nextNumber_++ : short{0}; }

}  // namespace zelkamo
