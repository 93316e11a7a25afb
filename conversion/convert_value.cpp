#include "conversion/convert_value.hpp"

#include "runtime/extended/extended.hpp"

namespace zelkamo {

namespace {

/// The formula's constants: each the double nearest to its decimal value.
constexpr double fahrenheitOffset = 32.0;
constexpr double fahrenheitScale = 1.8;
constexpr double kelvinOffset = 273.15;
constexpr double one = 1.0;

Extended convertExtended(const ConversionRule& rule, Extended x) {
  const auto constant = [](double c) { return Extended::fromDouble(c); };
  switch (rule.formula) {
    case Formula::fahrenheitToCelsius: return (x - constant(fahrenheitOffset)) / constant(fahrenheitScale);
    case Formula::celsiusToFahrenheit: return x * constant(fahrenheitScale) + constant(fahrenheitOffset);
    case Formula::kelvinToCelsius: return x - constant(kelvinOffset);
    case Formula::celsiusToKelvin: return x + constant(kelvinOffset);
    case Formula::factorDividedByValue: return constant(rule.factor) / x;
    case Formula::factorTimesValue: return constant(rule.factor) * x;
    case Formula::reciprocalTimesValue: break;
  }
  // The backward rule forms the reciprocal first and then multiplies.
  return (constant(one) / constant(rule.factor)) * x;
}

}  // namespace

ConversionRule conversionRule(const ConversionRecord& record, Direction direction) {
  const bool forward = direction == Direction::Forward;
  if (record.operation == "FAR") {
    return {forward ? Formula::fahrenheitToCelsius : Formula::celsiusToFahrenheit, record.factor};
  }
  if (record.operation == "KEL") {
    return {forward ? Formula::kelvinToCelsius : Formula::celsiusToKelvin, record.factor};
  }
  if (record.operation == "DIV") {
    return {Formula::factorDividedByValue, record.factor};  // its own inverse: both directions
  }
  return {forward ? Formula::factorTimesValue : Formula::reciprocalTimesValue, record.factor};
}

double convertValue(const ConversionRule& rule, double x) {
  return convertExtended(rule, Extended::fromDouble(x)).toDouble();
}

}  // namespace zelkamo
