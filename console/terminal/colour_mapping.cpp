/*
 * Turns a PC colour byte into curses colours and attributes, and gives colour combinations their
 * pair numbers. cellStyleOf yields colours in the numbering that pairFor expects, and
 * solidBlockFill builds on the same style. The mapping functions keep no state, while ColourPairs
 * hands out numbers from one rising counter, shared by pairFor and reservePair, and never takes
 * one back.
 */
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

}  // namespace

// The mask drops the bright bit, so 14 and 6 both give yellow; brightness is left to the caller.
short cursesColourOf(int pcColour) { return cursesColours[static_cast<std::size_t>(pcColour) & 7U]; }

CellStyle cellStyleOf(std::uint8_t attribute, int terminalColours) {
  const unsigned foreground = attribute & 0x0FU;
  const unsigned background = (attribute >> 4U) & 0x07U;
  const bool bright = (foreground & brightBit) != 0;

  CellStyle style;
  style.blink = (attribute & blinkBit) != 0;
  if (terminalColours <= 0) {
    // Without colour, a light background reads best as reverse video, a bright foreground as bold.
    style.reverse = background != 0;
    style.bold = bright;
    return style;
  }
  style.coloured = true;
  style.foreground = cursesColourOf(static_cast<int>(foreground));
  style.background = cursesColourOf(static_cast<int>(background));
  if (bright && terminalColours >= fullPalette) {
    // Colour byte 0x1E is foreground 14 on background 1: 14 maps to yellow, 3, and becomes 11
    // here, on blue, 4.
    style.foreground = static_cast<short>(style.foreground + cursesColour::bright);
  } else if (bright) {
    // Eight-colour terminals show the bright half of the palette as bold.
    style.bold = true;
  }
  return style;
}

std::optional<CellStyle> solidBlockFill(std::uint8_t attribute, int terminalColours) {
  CellStyle style = cellStyleOf(attribute, terminalColours);
  if (!style.coloured || style.bold || style.blink) return std::nullopt;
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
