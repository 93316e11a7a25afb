// parseNumber of any text, then numberText of its value.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "runtime/extended/arithmetic_fault.hpp"
#include "runtime/extended/extended.hpp"
#include "runtime/extended/floating_point_settings.hpp"
#include "runtime/number_texts/number_text.hpp"
#include "runtime/number_texts/parse_number.hpp"
#include "testkit/invariants/fuzz_input.hpp"
#include "testkit/invariants/invariant_broken.hpp"
#include "testkit/invariants/invariants.hpp"

namespace zelkamo::fuzzing {
namespace {

// Bounds the digits of a fixed integer body, the places behind the point, and the significant
// digits in both layouts.
constexpr std::size_t mostDigits = 16;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Also true for an empty text, since nothing is found in it; callers that need at least one digit
// test for emptiness themselves.
bool allDigits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

/// The digits 0.d1…dn × 10^p that a body stands for.
struct DecimalForm {
  // Zeros that only fill up places do not count: 1500 gives n = 2 and p = 4, .0025 gives n = 2 and
  // p = -2.
  std::size_t significantDigits;  // n
  long exponent;                  // p
};

/// ".", zeros, digits (p ≤ 0); digits "." digits (0 < p < n); digits and zeros (p ≥ n).
DecimalForm fixedForm(std::string_view body) {
  // Without a point, find gives npos and substr takes the whole body, so one check serves both
  // cases. For .5 the part before the point is empty and passes.
  require(!body.empty() && allDigits(body.substr(0, body.find('.'))), "fixed body: digits before the point", body);
  const std::size_t point = body.find('.');
  if (point == std::string_view::npos) {
    require(body.front() != '0', "fixed body without point begins with a digit other than 0", body);
    require(body.size() <= mostDigits, "an integer body has at most 16 digits, else the exponent form", body);
    // The first digit is not 0, so a last nonzero digit exists. In 1500 it stands at index 1,
    // which makes 2 significant digits.
    const std::size_t significant = body.find_last_not_of('0') + 1;
    return {significant, static_cast<long>(body.size())};
  }
  const std::string_view integer = body.substr(0, point);
  const std::string_view fraction = body.substr(point + 1);
  require(!fraction.empty() && allDigits(fraction), "fixed body: one point and digits after it", body);
  require(fraction.back() != '0', "no trailing zero after the point", body);
  require(fraction.size() <= mostDigits, "a last digit at most 16 places behind the point, else the exponent form",
          body);
  if (integer.empty()) {
    // The last digit is not 0, so the search cannot fail. Zeros right behind the point make p
    // negative: .0025 has two of them.
    const std::size_t zeros = fraction.find_first_not_of('0');
    return {fraction.size() - zeros, -static_cast<long>(zeros)};
  }
  require(integer.front() != '0', "no 0 before the point", body);
  require(integer.size() + fraction.size() <= mostDigits, "at most 16 significant digits", body);
  // With digits on both sides of the point every digit is significant: 12.5 gives n = 3 and p = 2.
  return {integer.size() + fraction.size(), static_cast<long>(integer.size())};
}

/// d[.d…]D±ee or D±eee.
DecimalForm exponentForm(std::string_view body, std::size_t letter) {
  const std::string_view mantissa = body.substr(0, letter);
  require(!mantissa.empty() && isDigit(mantissa.front()) && mantissa.front() != '0',
          "exponent form begins with a digit other than 0", body);
  if (mantissa.size() > 1) {
    // The length test rejects a bare point as in 1.D+20, because allDigits would accept the empty
    // rest.
    require(mantissa[1] == '.' && mantissa.size() > 2 && allDigits(mantissa.substr(2)),
            "exponent form: one digit, then a point and digits", body);
    require(mantissa.back() != '0', "no trailing zero in the exponent form", body);
    require(mantissa.size() - 1 <= mostDigits, "at most 16 significant digits", body);
  }
  const std::string_view exponent = body.substr(letter + 1);
  // Has to come before front(), which needs a character, and before stol, which then gets two or
  // three digits and can neither fail nor overflow.
  require(exponent.size() == 3 || exponent.size() == 4, "D, a sign and two or three digits", body);
  require((exponent.front() == '+' || exponent.front() == '-') && allDigits(exponent.substr(1)), "D, a sign and digits",
          body);
  const long magnitude = std::stol(std::string(exponent.substr(1)));
  // Compares two conditions for equality, so D+05 and D+100 pass while D+099 and D+005 do not.
  require((exponent.size() == 4) == (magnitude >= 100), "three exponent digits exactly from 100 on", body);
  const long power = exponent.front() == '-' ? -magnitude : magnitude;
  const std::size_t significant = mantissa.size() == 1 ? 1 : mantissa.size() - 1;
  // The mantissa has its point behind the first digit, DecimalForm before it, hence the 1 more:
  // 1.5D+20 gives n = 2 and p = 21.
  return {significant, power + 1};
}

// Takes the body without sign place and closing blank. The layout in use is parsed first; the form
// it gives then shows whether that layout was the right choice.
void checkBody(std::string_view body, double value) {
  if (value == 0.0) {
    require(body == "0", "zero is written 0", body);
    return;
  }
  const std::size_t letter = body.find('D');
  const bool exponentLayout = letter != std::string_view::npos;
  const DecimalForm form = exponentLayout ? exponentForm(body, letter) : fixedForm(body);
  // The power of ten of the last significant digit: -4 for .0025, where p = -2 and n = 2.
  const long lastPlace = form.exponent - static_cast<long>(form.significantDigits);
  // 1D+16 has p = 17 and needs the exponent, whereas 10^-16 has p = -15 and its last digit at
  // place -16, so it must be written out with a point.
  const bool fixedFits = form.exponent <= 16 && lastPlace >= -16;
  require(exponentLayout != fixedFits, "the exponent layout exactly when the fixed one does not fit", body);
}

/// The text reads back as the value to 16 significant digits (both
/// conversions round, so a few units of the 16th digit are allowed).
void checkReadsBack(const std::string& text, double value) {
  double back = 0.0;
  try {
    // The whole text goes in, with its sign place and closing blank.
    back = parseNumber(text);
  } catch (const ArithmeticFault& fault) {
    // 16 digits of a value next to the largest double can round up past it.
    require(fault.kind() == ArithmeticFaultKind::Overflow && std::fabs(value) > 1.797693134862e308,
            "the number text of a double reads back without a fault", text);
    return;
  }
  const long double difference = std::fabs(static_cast<long double>(back) - static_cast<long double>(value));
  // The relative part is two units of the 16th digit for a value of 1. Near zero it falls below
  // the spacing of doubles, so two of the smallest subnormals are added.
  const long double allowed = 2e-15L * std::fabs(static_cast<long double>(value)) +
                              2.0L * static_cast<long double>(std::numeric_limits<double>::denorm_min());
  require(difference <= allowed, "the number text reads back as the value it shows", text);
}

// The length is checked first because front, back and the cut to the body rely on it. The 24
// characters are a sign, 17 for a mantissa with its point, D, its sign, three digits and the
// blank.
void checkNumberTextOf(double value) {
  const std::string text = numberText(value);
  require(text.size() >= 3 && text.size() <= 24, "a number text has 3 to 24 characters", text);
  // The comparison is false for -0, so a bit pattern of -0 must show a blank and the body 0.
  require(text.front() == (value < 0.0 ? '-' : ' '), "the sign place is - for a negative value, else a blank", text);
  require(text.back() == ' ', "a number text ends with one blank", text);
  checkBody(std::string_view(text).substr(1, text.size() - 2), value);
  checkReadsBack(text, value);
}

/// The sign that the text's number has: the first character that is not
/// skipped or ignored is "-".
bool readsNegative(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\n");
  if (start == std::string_view::npos) return false;
  const std::size_t sign = text.find_first_not_of(" \t\n\r", start);
  // Only a minus in first place counts: " -5" reads as negative, "+-5" does not, and neither does
  // a text of nothing but skipped characters.
  return sign != std::string_view::npos && text[sign] == '-';
}

}  // namespace

void checkNumberText(FuzzBytes bytes) {
  // Done before the first conversion, so that all parsing and formatting below runs under these
  // settings.
  establishFloatingPointSettings();
  FuzzInput input(bytes);
  const std::string_view text = input.rest();
  const auto shown = [text] { return printable(text); };
  double value = 0.0;
  try {
    value = parseNumber(text);
  } catch (const ArithmeticFault& fault) {
    require(fault.kind() == ArithmeticFaultKind::Overflow && fault.runtimeErrorNumber() == 6,
            "parseNumber's only fault is overflow, run-time error 6", shown);
    // An overflow leaves no value to format; the bit pattern check at the end is passed over as
    // well.
    return;
  } catch (const RuntimeError&) {
    // Handlers are tried in order, so arithmetic faults were judged above and only other runtime
    // errors arrive here.
    throw InvariantBroken("parseNumber fails only with an arithmetic fault", shown());
  }
  require(std::isfinite(value), "parseNumber gives a finite value", shown);
  // signbit is needed because -0 compares equal to 0.
  require(!(value == 0.0 && std::signbit(value)), "parseNumber never gives -0", shown);
  // Zero is exempt: a text such as -0 reads as negative, yet its value must be +0.
  require(value == 0.0 || std::signbit(value) == readsNegative(text), "the value has the text's sign", shown);
  checkNumberTextOf(value);

  // Any finite double, also those that no short text reaches (subnormals, long
  // binary fractions): the input's first eight bytes as its bit pattern.
  if (bytes.size() >= sizeof(double)) {
    double pattern = 0.0;
    // memcpy takes the bits as they are, whatever the alignment of the input. Infinities and NaNs
    // are then left out, as they have no number text to check.
    std::memcpy(&pattern, bytes.data(), sizeof pattern);
    if (std::isfinite(pattern)) checkNumberTextOf(pattern);
  }
}

}  // namespace zelkamo::fuzzing
