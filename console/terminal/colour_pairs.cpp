#include "console/terminal/colour_pairs.hpp"

#include <algorithm>
#include <limits>

namespace zelkamo {

ColourPairs::ColourPairs(int pairCount)
    : pairCount_(std::clamp(pairCount, 0, static_cast<int>(std::numeric_limits<short>::max()))) {}

std::size_t ColourPairs::indexOf(short foreground, short background) {
  const auto clampColour = [](short colour) { return static_cast<std::size_t>(std::clamp<short>(colour, 0, colourCount - 1)); };
  return clampColour(foreground) * colourCount + clampColour(background);
}

ColourPairs::Pair ColourPairs::pairFor(short foreground, short background) {
  short& number = numbers_[indexOf(foreground, background)];
  if (number != 0) return {number, false};
  if (nextNumber_ < pairCount_) {
    number = nextNumber_++;
    return {number, true};
  }
  for (short other = 0; other < colourCount; ++other) {
    const short existing = numbers_[indexOf(other, background)];
    if (existing != 0) return {existing, false};
  }
  return {0, false};
}

}  // namespace zelkamo
