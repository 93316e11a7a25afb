#pragma once
// Text to number (`parseNumber`): the leading number of a text, as the number
// reader reads it, scaled by the power-of-ten table in extended precision and
// then rounded to a double. Deliberately not a correctly rounded conversion.

#include <cstdint>
#include <string_view>

#include "runtime/extended/extended.hpp"
#include "runtime/number_texts/number_scan.hpp"

namespace zelkamo {

/// The smallest magnitude that overflows: (2 − 2^-53)·2^1023, the largest double
/// plus half of its last unit.
inline constexpr Extended parseOverflowLimit = scaledInteger(0xFFFFFFFFFFFFFC00U, 960);

/// The double of a number as scanNumber read it: the first 18 significant
/// digits, scaled by scaleByPowerOfTen (q limited to −346..314), rounded to a
/// double; 0 without a significant digit, and +0 for "-0". A magnitude of
/// parseOverflowLimit or more is an `Overflow` fault (error 6).
double valueOfScannedNumber(const ScannedNumber& number);

/// The leading number of the text as a double, 0 when there is none: what
/// scanNumber reads (a comma ends it), scaled by valueOfScannedNumber.
double parseNumber(std::string_view text);

/// The leading number of the text (parseNumber) rounded to a 16-bit integer,
/// ties to even (roundToInteger16): how a menu choice and the catalogue's
/// record count are read. Outside −32768..32767 it is an `InvalidOperation`
/// fault (error 6).
std::int16_t parseRoundedInteger16(std::string_view text);

}  // namespace zelkamo
