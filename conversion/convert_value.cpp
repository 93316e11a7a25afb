#include "conversion/convert_value.hpp"

#include "runtime/numbers/extended.hpp"

namespace zelkamo {

namespace {

/// The formula's constants: each the double nearest to its decimal value.
constexpr double fahrenheitOffset = 32.0;
constexpr double fahrenheitScale = 1.8;
constexpr double kelvinOffset = 273.15;
constexpr double one = 1.0;

Extended convertExtended(const ConversionRecord& record, Direction direction, Extended x) {
  const bool forward = direction == Direction::Forward;
  if (record.operation == "FAR") {
    return forward ? (x - Extended::fromDouble(fahrenheitOffset)) / Extended::fromDouble(fahrenheitScale)
                   : x * Extended::fromDouble(fahrenheitScale) + Extended::fromDouble(fahrenheitOffset);
  }
  if (record.operation == "KEL") {
    return forward ? x - Extended::fromDouble(kelvinOffset) : x + Extended::fromDouble(kelvinOffset);
  }
  const Extended factor = Extended::fromDouble(record.factor);
  if (record.operation == "DIV") {
    return factor / x;  // its own inverse: both directions
  }
  // The backward rule forms the reciprocal first and then multiplies.
  return forward ? factor * x : (Extended::fromDouble(one) / factor) * x;
}

}  // namespace

double convertValue(const ConversionRecord& record, Direction direction, double x) {
  return convertExtended(record, direction, Extended::fromDouble(x)).toDouble();
}

}  // namespace zelkamo
