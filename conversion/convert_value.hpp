#pragma once
// The conversion rules: the formulas by operation code and direction.

#include "catalogue/conversion_catalogue.hpp"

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

}  // namespace zelkamo
