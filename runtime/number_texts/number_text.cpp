/*
 * Builds number texts in two separate ways. Doubles are reduced to digits and a decimal exponent
 * by decimalDigits, and appendBody then only decides where the point, zeros or exponent go.
 * Integers are split into digits here and fitted into the "#" field of a format.
 */
#include "runtime/number_texts/number_text.hpp"

#include <cstdlib>

#include "runtime/number_texts/decimal_digits.hpp"
#include "runtime/number_texts/decimal_writing.hpp"

namespace zelkamo {

namespace {

/// The decimal digits of a magnitude, without leading zeros ("0" for zero).
std::string magnitudeDigits(std::int64_t value) {
  // Adding one before the negation keeps the most negative 64-bit value from overflowing: −32768
  // becomes 32767, then 32768 unsigned.
  std::uint64_t magnitude = value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1U
                                      : static_cast<std::uint64_t>(value);
  std::string reversed;
  do {
    reversed.push_back(static_cast<char>('0' + static_cast<int>(magnitude % 10U)));
    magnitude /= 10U;
  } while (magnitude != 0U);
  return std::string(reversed.rbegin(), reversed.rend());
}

/// Appends the body of a non-zero value.
void appendBody(NumberText& text, double value) {
  const DecimalDigits decimal = decimalDigits(value);
  const std::string_view d = decimal.digits;
  const int n = static_cast<int>(d.size());
  const int p = decimal.exponent;
  const int lastPlace = p - n;  // E, the power of ten of the last digit
  // Fixed layout needs at most 16 integer places and 16 decimal places, which also limits the body
  // to 17 characters. Digits "125" give ".00125" for p = −2, "1.25" for p = 1, "12500" for p = 5,
  // and "1.25D+16" for p = 17.
  if (p <= 16 && lastPlace >= -16) {
    if (p <= 0) {
      text.push_back('.');
      text.append(static_cast<std::size_t>(-p), '0');
      text.append(d);
    } else if (p < n) {
      const auto split = static_cast<std::size_t>(p);
      text.append(d.substr(0, split));
      text.push_back('.');
      text.append(d.substr(split));
    } else {
      text.append(d);
      text.append(static_cast<std::size_t>(p - n), '0');
    }
    return;
  }
  text.push_back(d.front());
  if (n > 1) {
    text.push_back('.');
    text.append(d.substr(1));
  }
  text.push_back('D');
  // p belongs to the form 0.d1d2…; with one digit moved before the point, the exponent is p − 1.
  text.push_back(p - 1 >= 0 ? '+' : '-');
  // At least two exponent digits, three from 100 on.
  const auto exponent = static_cast<std::uint64_t>(std::abs(p - 1));
  appendDigits(text, exponent, exponent >= 100 ? 3 : 2);
}

}  // namespace

NumberText numberText(double value) {
  NumberText text;
  text.push_back(value < 0.0 ? '-' : ' ');
  if (value == 0.0) {
    text.push_back('0');
  } else {
    appendBody(text, value);
  }
  text.push_back(' ');
  return text;
}

std::string formattedIntegerText(std::string_view format, std::int16_t value) {
  const std::size_t fieldStart = format.find('#');
  if (fieldStart == std::string_view::npos) {
    return std::string(format);
  }
  std::size_t fieldEnd = fieldStart;
  // Only the first run of "#" is the field; later ones are copied as literals.
  while (fieldEnd < format.size() && format[fieldEnd] == '#') {
    ++fieldEnd;
  }
  const std::size_t width = fieldEnd - fieldStart;

  const bool negative = value < 0;
  const std::string digits = value == 0 ? std::string() : magnitudeDigits(value);
  // The sign takes a place of the field: −5 fits "##" as "-5", but in "#" it becomes "%-5".
  const std::size_t needed = digits.size() + (negative ? 1U : 0U);

  std::string field;
  if (needed <= width) {
    field.assign(width - needed, ' ');
    if (value == 0) {
      // The field has at least one "#", so a last character exists.
      field.back() = '0';  // zero has no integer digit: one fill place holds "0"
    }
  } else {
    field = "%";
  }
  if (negative) {
    field += '-';
  }
  field += digits;

  return std::string(format.substr(0, fieldStart)) + field + std::string(format.substr(fieldEnd));
}

}  // namespace zelkamo
