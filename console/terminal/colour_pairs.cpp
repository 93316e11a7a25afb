/*
 * Hands out curses pair numbers in order of first request. A table of 16 by 16 entries remembers
 * them by combination, so a repeated request gets the same number. Once the numbers run out,
 * pairFor borrows a pair and leaves the table unchanged.
 */
#include "console/terminal/colour_pairs.hpp"

#include <algorithm>
#include <limits>

namespace zelkamo {

ColourPairs::ColourPairs(int pairCount, short defaultForeground, short defaultBackground)
    : pairCount_(std::clamp(pairCount, 0, static_cast<int>(std::numeric_limits<short>::max()))),
      defaultIndex_(indexOf(defaultForeground, defaultBackground)) {}

std::size_t ColourPairs::indexOf(short foreground, short background) {
  // A colour below 0 counts as 0 and one above 15 as 15, which keeps the index within 0 to 255.
  const auto clampColour = [](short colour) { return static_cast<std::size_t>(std::clamp<short>(colour, 0, colourCount - 1)); };
  return clampColour(foreground) * colourCount + clampColour(background);
}

ColourPairs::Pair ColourPairs::pairFor(short foreground, short background) {
  const std::size_t index = indexOf(foreground, background);
  if (index == defaultIndex_) return {0, false};
  short& number = numbers_[index];
  if (number != 0) return {number, false};
  if (nextNumber_ < pairCount_) {
    number = nextNumber_++;
    return {number, true};
  }
  for (short other = 0; other < colourCount; ++other) {
    const std::size_t otherIndex = indexOf(other, background);
    if (otherIndex == defaultIndex_) return {0, false};
    if (numbers_[otherIndex] != 0) return {numbers_[otherIndex], false};
  }
  return {0, false};
}

}  // namespace zelkamo
