/*
 * Checks a value's form in one pass from left to right and turns it into a number separately.
 * valueOf does not check anything itself, so isValueText has to accept the text first.
 */
#include "cli/value_text.hpp"

#include <string>

#include "runtime/numbers/parse_number.hpp"

namespace zelkamo {
namespace {

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }
bool isSign(char c) noexcept { return c == '+' || c == '-'; }
bool isExponentLetter(char c) noexcept { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }
bool isFieldCharacter(char c) noexcept { return isDigit(c) || c == '.' || c == ','; }

}  // namespace

bool isValueText(std::string_view text) noexcept {
  if (text.size() > maximumValueLength) return false;
  std::size_t at = 0;
  const auto skipWhile = [&](auto accepts) {
    while (at < text.size() && accepts(text[at])) ++at;
  };
  if (at < text.size() && isSign(text[at])) ++at;
  skipWhile(isFieldCharacter);
  if (at < text.size() && isExponentLetter(text[at])) {
    ++at;
    if (at < text.size() && isSign(text[at])) ++at;
    const std::size_t exponentDigits = at;
    skipWhile(isDigit);
    // An exponent letter needs a digit: "1E" and "1E+" leave the position unmoved and fail, "1E3"
    // moves it by one.
    if (at == exponentDigits) return false;
  }
  // Characters left over make the text invalid: "3kg" stops at 1 of 3.
  return at == text.size();
}

double valueOf(std::string_view valueText) {
  std::string fieldText(valueText);
  for (char& c : fieldText) {
    if (c == ',') c = '.';
  }
  return parseNumber(fieldText);
}

}  // namespace zelkamo
