#pragma once
// The text of one conversion, as the conversion screen's result line shows it.

#include <string>

#include "cli/menu_conversion.hpp"

namespace zelkamo {

/// The digit count of the converted value, as on the conversion screen.
inline constexpr int resultDigits = 8;

/// The value converted and written as the result line reads, without the
/// screen's final blank: numberText of x (sign place, body, blank), the source
/// unit without trailing blanks, " = ", formatSignificant of the result with
/// eight digits, a blank and the target unit without trailing blanks. Code page
/// 850 bytes. A conversion fault (division by zero, overflow) throws its run-time error.
std::string resultLineText(const MenuConversion& conversion, double x);

}  // namespace zelkamo
