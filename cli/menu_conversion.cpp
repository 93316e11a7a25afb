/*
 * Turns a menu number into its catalogue record and direction, and swaps the record's two units
 * when the direction is not Forward.
 */
#include "cli/menu_conversion.hpp"

namespace zelkamo {

MenuConversion menuConversion(const ConversionCatalogue& catalogue, int menuNumber) {
  const DecodedMenuNumber decoded = decodeMenuNumber(menuNumber);
  const ConversionRecord& record = catalogue.record(decoded.recordIndex);
  const bool forward = decoded.direction == Direction::Forward;
  return {record, decoded.direction, forward ? record.unitFrom : record.unitTo,
          forward ? record.unitTo : record.unitFrom};
}

}  // namespace zelkamo
