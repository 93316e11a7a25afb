#pragma once
// Text to number (`parseNumber`): the leading number of a text as a
// double, scaled by the power-of-ten table in extended precision and then
// rounded to a double. Deliberately not a correctly rounded conversion.

#include <cstdint>
#include <string_view>

#include "runtime/extended/extended.hpp"

namespace zelkamo {

/// The smallest magnitude that overflows: (2 − 2^-53)·2^1023, the largest double
/// plus half of its last unit.
inline constexpr Extended parseOverflowLimit = scaledInteger(0xFFFFFFFFFFFFFC00U, 960);

/// The leading number of the text, 0 when there is none. Leading blanks, tabs
/// and line feeds are skipped; then at most 255 characters are examined, in
/// which blanks, tabs, line feeds and carriage returns are ignored: an optional
/// sign, digits with one decimal point (a second point ends the number), an
/// optional exponent "E" or "D" (either case) with optional sign, its value
/// capped at 32767. The first 18 significant digits, scaled by
/// scaleByPowerOfTen (q limited to −346..314), are rounded to a double; a
/// magnitude of parseOverflowLimit or more is an `Overflow` fault (error 6).
/// "-0" gives +0.
double parseNumber(std::string_view text);

/// The leading number of the text (parseNumber) rounded to a 16-bit integer,
/// ties to even (roundToInteger16): how a menu choice and the catalogue's
/// record count are read. Outside −32768..32767 it is an `InvalidOperation`
/// fault (error 6).
std::int16_t parseRoundedInteger16(std::string_view text);

}  // namespace zelkamo
