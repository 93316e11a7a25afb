#pragma once
// A big paste into the value field followed by Esc: how long zelkamo takes
// to work it off and be back at the menu, and so how many keys a second it takes.

#include <cstddef>
#include <string>

namespace zelkamo::bench {

struct PasteTime {
  std::size_t keys = 0;  ///< the digits and the Esc
  double seconds = 0;    ///< from the start of the paste to the complete menu frame
  double keysPerSecond = 0;
};

/// Pastes `digits` digits and Esc into the value field of conversion 2 in one go.
PasteTime measurePasteTime(const std::string& zelkamo, std::size_t digits);

}  // namespace zelkamo::bench
