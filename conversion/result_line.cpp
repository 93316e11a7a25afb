#include "conversion/result_line.hpp"

#include "catalogue/fixed_width_text.hpp"
#include "conversion/convert_value.hpp"
#include "conversion/format_significant.hpp"
#include "runtime/numbers/number_text.hpp"

namespace zelkamo {

MenuConversion menuConversion(const ConversionCatalogue& catalogue, int menuNumber) {
  const DecodedMenuNumber decoded = decodeMenuNumber(menuNumber);
  const ConversionRecord& record = catalogue.record(decoded.recordIndex);
  const bool forward = decoded.direction == Direction::Forward;
  return {decoded.recordIndex, record, decoded.direction,
          withoutTrailingBlanks(forward ? record.unitFrom : record.unitTo),
          withoutTrailingBlanks(forward ? record.unitTo : record.unitFrom)};
}

ResultLine resultLine(const MenuConversion& conversion, double typedValue) {
  const double result = convertValue(conversion.record, conversion.direction, typedValue);
  return {numberText(typedValue), conversion.sourceUnit, formatSignificant(result, resultDigits), conversion.targetUnit,
          result};
}

}  // namespace zelkamo
