#include "conversion/convert_value.hpp"

#include <cstdint>

#include "runtime/extended/extended.hpp"

namespace zelkamo {

namespace {

/// The formula's constants: each the double nearest to its decimal value.
constexpr double fahrenheitOffset = 32.0;
constexpr double fahrenheitScale = 1.8;
constexpr double kelvinOffset = 273.15;
constexpr double one = 1.0;

// Inline in each caller, so that the value stays in the extended registers.
[[gnu::always_inline]] inline Extended convertExtended(const ConversionRule& rule, Extended x) {
  const auto constant = [](double c) { return Extended::fromDouble(c); };
  switch (rule.formula) {
    case Formula::FahrenheitToCelsius: return (x - constant(fahrenheitOffset)) / constant(fahrenheitScale);
    case Formula::CelsiusToFahrenheit: return x * constant(fahrenheitScale) + constant(fahrenheitOffset);
    case Formula::KelvinToCelsius: return x - constant(kelvinOffset);
    case Formula::CelsiusToKelvin: return x + constant(kelvinOffset);
    case Formula::FactorDividedByValue: return constant(rule.factor) / x;
    case Formula::FactorTimesValue: return constant(rule.factor) * x;
    case Formula::ReciprocalTimesValue: break;
  }
  // The backward rule forms the reciprocal first and then multiplies.
  return (constant(one) / constant(rule.factor)) * x;
}

}  // namespace

ConversionRule conversionRule(const ConversionRecord& record, Direction direction) {
  const bool forward = direction == Direction::Forward;
  if (record.operation == "FAR") {
    return {forward ? Formula::FahrenheitToCelsius : Formula::CelsiusToFahrenheit, record.factor};
  }
  if (record.operation == "KEL") {
    return {forward ? Formula::KelvinToCelsius : Formula::CelsiusToKelvin, record.factor};
  }
  // With factor 100, 8 becomes 12.5 and 12.5 becomes 8 again.
  if (record.operation == "DIV") {
    return {Formula::FactorDividedByValue, record.factor};  // its own inverse: both directions
  }
  // With factor 2.5, 4 becomes 10 forward, and backward 0.4 * 10 leads back to 4.
  return {forward ? Formula::FactorTimesValue : Formula::ReciprocalTimesValue, record.factor};
}

double convertValue(const ConversionRule& rule, double x) {
  return convertExtended(rule, Extended::fromDouble(x)).toDouble();
}

double convertValue(const ConversionWay& way, double x) {
  // A menu entry's way, the most common one, takes its rule's steps alone.
  if (way.first && !way.last && way.ratio == ExactRatio{1, 1}) {
    return convertExtended(*way.first, Extended::fromDouble(x)).toDouble();
  }
  Extended y = Extended::fromDouble(x);
  if (way.first) y = convertExtended(*way.first, y);
  if (way.ratio.numerator != 1) y = y * Extended::fromInteger(static_cast<std::int64_t>(way.ratio.numerator));
  if (way.ratio.denominator != 1) y = y / Extended::fromInteger(static_cast<std::int64_t>(way.ratio.denominator));
  if (way.last) y = convertExtended(*way.last, y);
  return y.toDouble();
}

}  // namespace zelkamo
