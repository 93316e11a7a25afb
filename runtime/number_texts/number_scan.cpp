#include "runtime/number_texts/number_scan.hpp"

#include <algorithm>

namespace zelkamo {

namespace {

constexpr std::size_t examinedLength = 255;
constexpr int keptDigitCount = 18;
constexpr int exponentCap = 32767;

constexpr bool isSkippedAtStart(char c) noexcept { return c == ' ' || c == '\t' || c == '\n'; }
constexpr bool isPassedOver(char c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
constexpr bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }
constexpr bool isSign(char c) noexcept { return c == '+' || c == '-'; }
constexpr bool isExponentLetter(char c) noexcept { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

/// The characters of a number one at a time, passing over blanks, with a
/// comma as the point where it counts as one.
class NumberCursor {
 public:
  NumberCursor(std::string_view text, std::size_t start, DecimalComma comma) noexcept
      : text_(text), position_(start), commaIsPoint_(comma == DecimalComma::IsPoint) {}

  /// The next character that is not passed over; '\0' at the end.
  char peek() noexcept {
    while (position_ < text_.size() && isPassedOver(text_[position_])) ++position_;
    if (position_ == text_.size()) return '\0';
    const char c = text_[position_];
    return commaIsPoint_ ? commaAsPoint(c) : c;
  }

  void advance() noexcept { ++position_; }

  /// The place of the character peek looked at last.
  std::size_t position() const noexcept { return position_; }

 private:
  std::string_view text_;
  std::size_t position_;
  bool commaIsPoint_;
};

void readSign(NumberCursor& cursor, ScannedNumber& number) noexcept {
  const char c = cursor.peek();
  if (isSign(c)) {
    number.negative = c == '-';
    cursor.advance();
  }
}

/// Digits with at most one point; a second point ends the number.
void readDigits(NumberCursor& cursor, ScannedNumber& number) noexcept {
  bool pointRead = false;
  for (char c = cursor.peek();; cursor.advance(), c = cursor.peek()) {
    if (isDigit(c)) {
      if (!pointRead) ++number.digitsBeforePoint;
      if (number.significantDigits == 0 && c == '0') {
        ++number.leadingZeros;
      } else {
        if (number.significantDigits < keptDigitCount) number.significand = number.significand * 10 + (c - '0');
        ++number.significantDigits;  // beyond the 18th dropped without rounding
      }
    } else if (c == decimalPoint && !pointRead) {
      pointRead = true;
    } else {
      number.endedBySecondPoint = c == decimalPoint;
      return;
    }
  }
}

/// "E" or "D", an optional sign and the digits, their value capped.
void readExponent(NumberCursor& cursor, ScannedNumber& number) noexcept {
  if (!isExponentLetter(cursor.peek())) return;
  cursor.advance();
  const char sign = cursor.peek();
  if (isSign(sign)) cursor.advance();
  number.exponentWithoutDigits = !isDigit(cursor.peek());
  int exponent = 0;
  for (char c = cursor.peek(); isDigit(c); cursor.advance(), c = cursor.peek()) {
    exponent = std::min(exponent * 10 + (c - '0'), exponentCap);
  }
  number.exponent = sign == '-' ? -exponent : exponent;
}

}  // namespace

ScannedNumber scanNumber(std::string_view text, DecimalComma comma) noexcept {
  std::size_t start = 0;
  while (start < text.size() && isSkippedAtStart(text[start])) ++start;
  NumberCursor cursor(text.substr(0, start + std::min(examinedLength, text.size() - start)), start, comma);
  ScannedNumber number;
  readSign(cursor, number);
  readDigits(cursor, number);
  if (!number.endedBySecondPoint) readExponent(cursor, number);
  cursor.peek();  // past the blanks behind the number
  number.length = cursor.position();
  return number;
}

}  // namespace zelkamo
