#pragma once
// The conversion rules: the formulas by operation code and direction, and a
// way of at most two of them with an exact ratio between.

#include <optional>

#include "catalogue/conversion_catalogue.hpp"
#include "catalogue/metric_units.hpp"

namespace zelkamo {

/// The formulas, one for each operation code and direction.
enum class Formula {
  FahrenheitToCelsius,   ///< "FAR" forward: (x − 32) ÷ 1.8
  CelsiusToFahrenheit,   ///< "FAR" backward: x × 1.8 + 32
  KelvinToCelsius,       ///< "KEL" forward: x − 273.15
  CelsiusToKelvin,       ///< "KEL" backward: x + 273.15
  FactorDividedByValue,  ///< "DIV", both directions: factor ÷ x
  FactorTimesValue,      ///< any other code forward: factor × x
  ReciprocalTimesValue,  ///< any other code backward: (1 ÷ factor) × x
};

/// The formula of a menu entry with the record's factor: chosen once, used for every value.
struct ConversionRule {
  Formula formula;
  double factor;
};

/// The rule of the record's operation code, compared as text with "FAR", "KEL"
/// and "DIV" in that order (any other code takes the factor rule), in the given direction.
ConversionRule conversionRule(const ConversionRecord& record, Direction direction);

/// y from x by the rule. The operations of a formula are carried out in the
/// extended format in the order written; y is rounded to a double once. "DIV"
/// of 0 is the `DivisionByZero` fault (error 11).
double convertValue(const ConversionRule& rule, double x);

/// The steps from a value in one unit to a value in another of its quantity:
/// a rule into the metric units of the quantity, an exact ratio between two of
/// them, and a rule out of them, each where the units need it.
struct ConversionWay {
  std::optional<ConversionRule> first;
  ExactRatio ratio{1, 1};  ///< × numerator, then ÷ denominator; 1 ÷ 1 is no step
  std::optional<ConversionRule> last;
};

/// y from x along the way: every step in the extended format, the rules as
/// convertValue carries them out; y is rounded to a double once. A way of one
/// rule gives what convertValue of that rule gives.
double convertValue(const ConversionWay& way, double x);

}  // namespace zelkamo
