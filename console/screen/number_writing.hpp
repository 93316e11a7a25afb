#pragma once
// Writing formatted integers on the text screen.

#include <cstdint>
#include <string_view>

#include "console/screen/text_screen.hpp"

namespace zelkamo {

/// Writes an integer into the "#" field of a format such as "(##)", one
/// character at a time, with the format's literal characters around it.
void writeFormattedInteger(TextScreen& screen, std::string_view format, std::int16_t value);

}  // namespace zelkamo
