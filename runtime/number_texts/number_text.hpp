#pragma once
// The standard text forms of numbers: `numberText` and the characters of
// `writeFormattedInteger`. Pure functions; the screen layer writes their results.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/number_texts/bounded_text.hpp"

namespace zelkamo {

/// The longest number text: sign place, 16 digits, point, "D", sign, three
/// exponent digits and the blank.
inline constexpr std::size_t longestNumberText = 24;

/// A number text, held in place.
using NumberText = BoundedText<longestNumberText>;

/// Sign place ("-" or a blank, a blank for −0 too), the body of up to 16
/// significant digits in fixed or "D" exponent layout, and one blank.
NumberText numberText(double value);

/// Exactly the characters that `writeFormattedInteger` writes for the format
/// (literals, the "#" field, literals), e.g. "( 1)", "(%100)", "96)".
/// A format without "#" is all literals; a number too wide for its field is
/// written as "%", the sign and all its digits, whatever the excess.
std::string formattedIntegerText(std::string_view format, std::int16_t value);

}  // namespace zelkamo
