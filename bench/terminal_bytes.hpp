#pragma once
// Bytes that zelkamo writes to the terminal for its first menu frame and for
// one conversion pass, each beside the floor for drawing the same screen.

#include <cstddef>
#include <string>

namespace zelkamo::bench {

/// What was written, and the floor (drawingFloor) for the screen it left.
struct DrawingBytes {
  std::size_t written = 0;
  std::size_t floor = 0;
};

struct TerminalBytes {
  DrawingBytes menuFrame;       ///< from the start to the complete menu frame
  DrawingBytes conversionPass;  ///< "2", Enter, "37", Enter, up to the continue prompt
};

TerminalBytes measureTerminalBytes(const std::string& zelkamo);

}  // namespace zelkamo::bench
