#pragma once
// Values given on the command line or on standard input: which texts are
// values, and the number each one stands for.

#include <cstddef>
#include <string_view>

namespace zelkamo {

/// The longest value text: the number reader examines at most this many
/// characters, so a longer text would be read as a different number.
inline constexpr std::size_t maximumValueLength = 255;

/// Whether the text is a value: an optional "+" or "-", then digits, points and
/// commas (the characters the value field takes, a comma standing for a point),
/// then an optional exponent ("E" or "D" in either case, an optional sign and at
/// least one digit), and no more than maximumValueLength characters in all.
/// The empty text is a value.
bool isValueText(std::string_view text) noexcept;

/// The number that a value text stands for, read as the value field's text is
/// read: commas become points, then parseNumber ("1.2.3" is 1.2, "" is 0).
/// A magnitude beyond the double range is an `overflow` fault (error 6).
double valueOf(std::string_view valueText);

}  // namespace zelkamo
