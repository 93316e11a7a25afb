#pragma once
// One entry of the menu: the record behind a menu number and the units it
// converts from and to.

#include <string_view>

#include "catalogue/conversion_catalogue.hpp"

namespace zelkamo {

/// A menu entry seen from the direction it converts in. It refers into the
/// catalogue it was taken from.
struct MenuConversion {
  const ConversionRecord& record;
  Direction direction;
  std::string_view sourceUnit;  ///< padded to its field: the unit a value is given in
  std::string_view targetUnit;  ///< padded to its field: the unit of the result
};

/// The entry of a menu number, 1 ≤ menuNumber ≤ 2 × the catalogue's record count.
MenuConversion menuConversion(const ConversionCatalogue& catalogue, int menuNumber);

}  // namespace zelkamo
