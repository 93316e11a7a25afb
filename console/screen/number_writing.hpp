#pragma once
// Writing numbers on the text screen in their standard text forms.

#include <cstdint>
#include <string_view>

#include "console/screen/text_screen.hpp"

namespace zelkamo {

/// Writes `numberText` of the value as one text at the cursor (the row-fit rule
/// of writeText applies to its whole length); the cursor ends behind its blank.
void printNumberText(TextScreen& screen, double value);

/// Writes an integer into the "#" field of a format such as "(##)", one
/// character at a time, with the format's literal characters around it.
void writeFormattedInteger(TextScreen& screen, std::string_view format, std::int16_t value);

}  // namespace zelkamo
