/*
 * Tests a cell for a plain coloured blank and prints cells for failure messages.
 */
#include "testkit/harness/screen_cell.hpp"

#include <ostream>

namespace zelkamo::testing {

bool filledWith(const ScreenCell& cell, int colour) {
  // A default background is -1, so it matches no palette index.
  return (cell.text.empty() || cell.text == " ") && cell.background == colour;
}

std::ostream& operator<<(std::ostream& out, const ScreenCell& cell) {
  // Attributes that are off add nothing: a default cell prints as {"" fg -1 bg -1}.
  return out << "{\"" << cell.text << "\" fg " << cell.foreground << " bg " << cell.background
             << (cell.bold ? " bold" : "") << (cell.blink ? " blink" : "") << (cell.reverse ? " reverse" : "")
             << (cell.underline ? " underline" : "") << "}";
}

}  // namespace zelkamo::testing
