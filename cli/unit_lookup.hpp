#pragma once
// Units named on the command line: the names grouped by quantity, the units a
// source name converts to, and the conversion that a source and a target name
// pick out together, with the messages of names that pick out none or several.

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/conversion_catalogue.hpp"
#include "catalogue/known_units.hpp"
#include "conversion/unit_conversion.hpp"

namespace zelkamo {

/// The names of the units of one quantity, UTF-8.
struct QuantityNames {
  std::string quantity;            ///< without trailing blanks
  std::vector<std::string> names;  ///< each once, in the order of the units
};

/// Every unit name the command line lists, grouped by quantity in menu order.
std::vector<QuantityNames> unitNamesByQuantity(const KnownUnits& units);

/// Whether a name means a unit (read as KnownUnits::unitsNamed reads it).
bool isUnitName(const KnownUnits& units, std::string_view name);

/// The names of the units that the unit named `sourceName` converts to: every
/// other unit of its quantity, each name once, in the order of the units; an
/// unknownUnit UsageError when it names no unit.
std::vector<std::string> targetUnitNames(const KnownUnits& units, std::string_view sourceName);

/// The one conversion from the unit named `sourceName` to the unit named
/// `targetName` (conversionsBetween of the units they mean). UsageError when a
/// name names no unit (the similar names of the other unit's quantity first),
/// when the two are units of two quantities, or when they pick out more than
/// one conversion.
UnitConversion conversionOfUnits(const ConversionCatalogue& catalogue, const KnownUnits& units,
                                 std::string_view sourceName, std::string_view targetName);

}  // namespace zelkamo
