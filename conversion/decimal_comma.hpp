#pragma once
// The result line as German users write numbers, when they ask for it: a
// decimal comma in place of the point. The screen keeps the point.

#include "conversion/result_line.hpp"

namespace zelkamo {

/// Writes the decimal comma in the line's two numbers, the typed value and the
/// result (" 37,5 °C = 99,5 °F(Fahrenh)"); the units and a text in place of
/// the result stay as they are.
void useDecimalComma(ResultLine& line) noexcept;

}  // namespace zelkamo
