#pragma once
// The number reader: the leading number of a text, read character by
// character into its digits, point and exponent, and how far into the text it
// reaches. parseNumber scales what it read to a double; the command line and
// the conversion screen also look at how far it read, so that a value is
// either read whole or refused.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zelkamo {

/// The decimal point of every number text.
inline constexpr char decimalPoint = '.';

/// A "," counts as the decimal point where a value is typed or given: the
/// character as the value field and the command line take it.
constexpr char commaAsPoint(char c) noexcept { return c == ',' ? decimalPoint : c; }

/// Whether a "," in the text is a decimal point or ends the number, as any
/// other character does.
enum class DecimalComma { EndsNumber, IsPoint };

/// What the reader found at the start of a text, before it is scaled.
struct ScannedNumber {
  bool negative = false;               ///< a "-" sign stood in front
  std::int64_t significand = 0;        ///< the first significant digits (up to 18) as an integer
  int significantDigits = 0;           ///< from the first non-zero digit on, the dropped ones beyond 18 included
  int leadingZeros = 0;                ///< zeros before the first non-zero digit, before or after the point
  int digitsBeforePoint = 0;           ///< leading zeros included
  int exponent = 0;                    ///< of "E" or "D", negative after "-", its magnitude capped at 32767
  bool exponentWithoutDigits = false;  ///< an "E" or "D" with no digit behind it: the exponent counts as 0
  bool endedBySecondPoint = false;     ///< a second point ended the number; the rest was not read
  std::size_t length =
      0;  ///< how far the number reaches: the place of the character that ended it, or the text's length

  /// Whether a digit was read ("0" counts): a text without one reads as 0.
  constexpr bool hasDigit() const noexcept { return significantDigits + leadingZeros > 0; }
};

/// Reads the leading number of the text. Blanks, tabs and line feeds at the
/// start are skipped; then at most 255 characters are examined, in which
/// blanks, tabs, line feeds and carriage returns are passed over wherever they
/// stand: an optional "+" or "-", digits with at most one decimal point (a
/// second one ends the number), and an optional exponent "E" or "D" (either
/// case) with an optional sign. The first character that fits none of these
/// ends the number.
ScannedNumber scanNumber(std::string_view text, DecimalComma comma = DecimalComma::EndsNumber) noexcept;

}  // namespace zelkamo
