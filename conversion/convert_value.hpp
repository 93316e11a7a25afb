#pragma once
// The conversion rules: the formulas by operation code and direction.

#include "catalogue/conversion_catalogue.hpp"

namespace zelkamo {

/// y from x by the record's operation code, compared as text with "FAR", "KEL"
/// and "DIV" in that order (any other code takes the factor rule), in the
/// given direction. The operations of a formula are carried out in the extended
/// format in the order written; y is rounded to a double once. "DIV" of 0 is
/// the `divisionByZero` fault (error 11).
double convertValue(const ConversionRecord& record, Direction direction, double x);

}  // namespace zelkamo
