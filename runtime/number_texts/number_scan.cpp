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
  NumberCursor(const char* at, const char* end, DecimalComma comma) noexcept
      : at_(at), end_(end), comma_(comma == DecimalComma::IsPoint ? decimalPoint : ',') {}

  /// The next character that is not passed over; '\0' at the end.
  char peek() noexcept {
    for (; at_ != end_; ++at_) {
      const char c = *at_;
      if (!isPassedOver(c)) return c == ',' ? comma_ : c;
    }
    return '\0';
  }

  void advance() noexcept { ++at_; }

  /// Where the character that peek looked at last stands.
  const char* at() const noexcept { return at_; }

 private:
  const char* at_;
  const char* end_;
  char comma_;  ///< what a comma reads as
};

void readSign(NumberCursor& cursor, ScannedNumber& number) noexcept {
  const char c = cursor.peek();
  if (isSign(c)) {
    number.negative = c == '-';
    cursor.advance();
  }
}

/// Digits with at most one point; a second point ends the number. The counts
/// are kept in locals, which the text's characters cannot alias.
void readDigits(NumberCursor& cursor, ScannedNumber& number) noexcept {
  bool pointRead = false;
  int digitsBeforePoint = 0;
  int leadingZeros = 0;
  int significantDigits = 0;
  std::int64_t significand = 0;
  char c = cursor.peek();
  for (;; cursor.advance(), c = cursor.peek()) {
    if (isDigit(c)) {
      digitsBeforePoint += pointRead ? 0 : 1;
      if (significantDigits == 0 && c == '0') {
        ++leadingZeros;
      } else {
        if (significantDigits < keptDigitCount) significand = significand * 10 + (c - '0');
        ++significantDigits;  // beyond the 18th dropped without rounding
      }
    } else if (c == decimalPoint && !pointRead) {
      pointRead = true;
    } else {
      break;
    }
  }
  number.digitsBeforePoint = digitsBeforePoint;
  number.leadingZeros = leadingZeros;
  number.significantDigits = significantDigits;
  number.significand = significand;
  number.endedBySecondPoint = c == decimalPoint;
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
  const char* const textEnd = text.data() + text.size();
  const char* start = text.data();
  while (start != textEnd && isSkippedAtStart(*start)) ++start;
  NumberCursor cursor(start, start + std::min(examinedLength, static_cast<std::size_t>(textEnd - start)), comma);
  ScannedNumber number;
  readSign(cursor, number);
  readDigits(cursor, number);
  if (!number.endedBySecondPoint) readExponent(cursor, number);
  cursor.peek();  // past the blanks behind the number
  number.length = static_cast<std::size_t>(cursor.at() - text.data());
  return number;
}

}  // namespace zelkamo
