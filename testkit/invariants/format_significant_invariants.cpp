// formatSignificant of any finite double with every digit count.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "conversion/format_significant.hpp"
#include "runtime/extended/extended.hpp"
#include "runtime/extended/floating_point_settings.hpp"
#include "testkit/invariants/fuzz_input.hpp"
#include "testkit/invariants/invariant_broken.hpp"
#include "testkit/invariants/invariants.hpp"

namespace zelkamo::fuzzing {
namespace {

constexpr int fewestDigits = 1;
constexpr int mostDigits = 9;

/// The decimal exponent r of a positional text: its count of integer digits,
/// or 0 minus the zeros between "0." and the first significant digit.
long decimalExponentOf(std::string_view integer, std::string_view fraction) {
  if (integer != "0") return static_cast<long>(integer.size());
  return -static_cast<long>(fraction.find_first_not_of('0'));
}

/// The length of the untrimmed layout for r, without the sign.
long layoutLength(long r, int digits) {
  if (r >= digits) return r;
  if (r > 0) return digits + 1;
  return 2 - r + digits;
}

void checkFormatted(double value, int digits) {
  const std::string text = formatSignificant(value, static_cast<std::int16_t>(digits));
  const auto context = [&] { return text + " for " + std::to_string(digits) + " digits of " + describe(value); };
  if (value == 0.0) {
    require(text == "0", "zero gives 0", context);
    return;
  }
  const bool negative = value < 0.0;
  require(!text.empty() && (text.front() == '-') == negative, "a leading - exactly for a negative value", context);
  const std::string_view body = std::string_view(text).substr(negative ? 1 : 0);
  require(!body.empty() && body.find_first_not_of("0123456789.") == std::string_view::npos,
          "only digits and one point after the sign", context);

  const std::size_t point = body.find('.');
  const std::string_view integer = body.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
  require(fraction.find('.') == std::string_view::npos, "at most one point", context);
  require(!integer.empty() && (integer == "0" || integer.front() != '0'), "no leading zero before the point", context);
  long r = 0;
  std::size_t significant = 0;
  if (point == std::string_view::npos) {
    require(integer != "0", "a value other than zero is not written 0", context);
    r = static_cast<long>(integer.size());
    significant = integer.find_last_not_of('0') + 1;
  } else {
    require(!fraction.empty(), "no point without a fraction digit behind it", context);
    require(fraction.back() != '0', "no trailing zero after the point", context);
    r = decimalExponentOf(integer, fraction);
    require(r < digits, "a point only where the integer digits are fewer than the digit count", context);
    significant = integer == "0" ? fraction.size() - static_cast<std::size_t>(-r) : integer.size() + fraction.size();
  }
  require(significant >= 1 && significant <= static_cast<std::size_t>(digits), "at most `digits` significant digits",
          context);
  const long length = static_cast<long>(body.size());
  require(length <= layoutLength(r, digits), "no longer than the layout for its exponent", context);
  require(r < digits || length == r, "a layout without point is never trimmed", context);

  // The value rounded to `digits` places: the error is at most half a unit of
  // the last place (of the value's own exponent, which is r or, after a carry
  // into a new digit, r − 1), with a margin for the extended power function.
  const long double shown = std::strtold(text.c_str(), nullptr);
  const long double magnitude = std::fabs(static_cast<long double>(value));
  long double unit = std::pow(10.0L, static_cast<long double>(r - digits));
  if (magnitude < std::pow(10.0L, static_cast<long double>(r - 1))) unit /= 10.0L;
  require(std::fabs(shown - static_cast<long double>(value)) <= 0.5L * unit * (1.0L + 1e-9L),
          "the text is the value rounded to `digits` significant digits", context);
}

}  // namespace

void checkFormatSignificant(FuzzBytes bytes) {
  establishFloatingPointSettings();
  FuzzInput input(bytes);
  const std::string_view pattern = input.text(sizeof(double));
  double value = 0.0;
  std::memcpy(&value, pattern.data(), pattern.size());
  // The formatter's callers pass finite values only.
  if (!std::isfinite(value)) return;
  for (int digits = fewestDigits; digits <= mostDigits; ++digits) checkFormatted(value, digits);
}

}  // namespace zelkamo::fuzzing
