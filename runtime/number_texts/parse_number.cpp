/*
 * Turns the start of a text into a double in one forward pass over sign, digits and exponent,
 * followed by a single scaling. Parsing stops without complaint at the first character that does
 * not fit, and what was gathered until then is the result. The sign is applied last, so the
 * overflow test works on the magnitude alone.
 */
#include "runtime/number_texts/parse_number.hpp"

#include <algorithm>
#include <cstdint>

#include "runtime/extended/arithmetic_fault.hpp"
#include "runtime/number_texts/power_of_ten.hpp"

namespace zelkamo {

namespace {

constexpr std::size_t examinedLength = 255;
// Eighteen digits stay below 10^18, which a signed 64-bit significand holds.
constexpr int significantDigitCount = 18;
constexpr int exponentCap = 32767;
constexpr int smallestScale = -346;
constexpr int largestScale = 314;

// Unlike isIgnored, this stops at a carriage return, which then counts towards the examined
// length.
bool isSkippedAtStart(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isIgnored(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// Reads the characters of a number one by one, ignoring blanks, tabs, line
/// feeds and carriage returns, with letters as upper case.
class NumberReader {
 public:
  explicit NumberReader(std::string_view text) : text_(text) {}

  /// The next character that is not ignored, upper case; '\0' at the end.
  char peek() {
    while (position_ < text_.size() && isIgnored(text_[position_])) {
      ++position_;
    }
    if (position_ == text_.size()) {
      return '\0';
    }
    const char c = text_[position_];
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }

  // Call only after peek has found a character: peek moves past ignored ones, and a position
  // beyond the end would defeat its equality test.
  void advance() { ++position_; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace

double parseNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && isSkippedAtStart(text[start])) {
    ++start;
  }
  text = text.substr(start, examinedLength);

  NumberReader reader(text);

  bool negative = false;
  if (reader.peek() == '+' || reader.peek() == '-') {
    negative = reader.peek() == '-';
    reader.advance();
  }

  // Digits with at most one point; a second point ends the number.
  bool pointSeen = false;
  bool endedBySecondPoint = false;
  int digitsBeforePoint = 0;  // leading zeros included
  int leadingZeros = 0;       // before the first non-zero digit, before or after the point
  std::int64_t significand = 0;
  int significantDigits = 0;
  for (;;) {
    const char c = reader.peek();
    if (isDigit(c)) {
      if (!pointSeen) {
        ++digitsBeforePoint;
      }
      if (significantDigits == 0 && c == '0') {
        ++leadingZeros;
      } else if (significantDigits < significantDigitCount) {
        significand = significand * 10 + (c - '0');
        ++significantDigits;
      } else {
        // Digits dropped before the point still count in digitsBeforePoint, so the magnitude is
        // kept.
        ++significantDigits;  // dropped without rounding
      }
      reader.advance();
    } else if (c == '.' && !pointSeen) {
      pointSeen = true;
      reader.advance();
    } else {
      endedBySecondPoint = c == '.';
      break;
    }
  }

  int exponent = 0;
  if (!endedBySecondPoint && (reader.peek() == 'E' || reader.peek() == 'D')) {
    reader.advance();
    bool negativeExponent = false;
    if (reader.peek() == '+' || reader.peek() == '-') {
      negativeExponent = reader.peek() == '-';
      reader.advance();
    }
    while (isDigit(reader.peek())) {
      // Capping at each digit keeps the product from overflowing, however long the exponent is.
      exponent = std::min(exponent * 10 + (reader.peek() - '0'), exponentCap);
      reader.advance();
    }
    if (negativeExponent) {
      exponent = -exponent;
    }
  }

  if (significantDigits == 0) {
    return 0.0;
  }
  // Padding to 18 digits lets one formula place the point: "12.5" becomes 125 and 15 zeros, with
  // scale 2 − 0 − 18 = −16. For "0.0012" the first two terms give 1 − 3 = −2.
  for (int place = std::min(significantDigits, significantDigitCount); place < significantDigitCount; ++place) {
    significand *= 10;
  }
  // The limits do not hide an overflow: a padded significand is at least 10^17, so the largest
  // scale gives at least 10^331.
  const int scale =
      std::clamp(digitsBeforePoint - leadingZeros + exponent - significantDigitCount, smallestScale, largestScale);

  const Extended value = scaleByPowerOfTen(Extended::fromInteger(significand), scale);
  if (magnitude(value) >= parseOverflowLimit) {
    throw ArithmeticFault(ArithmeticFaultKind::Overflow, FailingOperation::ParseNumber);
  }
  const double result = value.toDouble();
  // A negative value that rounds to zero gives +0.
  return (negative && result != 0.0) ? -result : result;
}

// Rounds twice, first to a double and then to the integer, so parseNumber's overflow fault can
// come first.
std::int16_t parseRoundedInteger16(std::string_view text) {
  return roundToInteger16(Extended::fromDouble(parseNumber(text)));
}

}  // namespace zelkamo
