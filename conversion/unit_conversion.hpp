#pragma once
// A conversion between two units of one quantity: the menu entry that converts
// the pair where there is one, else a way through the catalogue's rules and the
// exact relations of the metric units.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/conversion_catalogue.hpp"
#include "catalogue/known_units.hpp"
#include "conversion/convert_value.hpp"

namespace zelkamo {

/// What converts a value from one unit into another. It refers into the
/// catalogue and the tables of units.
struct UnitConversion {
  std::string_view sourceUnit;    ///< code page 850, as the result line shows it
  std::string_view targetUnit;    ///< code page 850, as the result line shows it
  ConversionWay way;              ///< a menu entry's: its rule alone
  std::optional<int> menuNumber;  ///< the menu entry that converts the pair, where one does
};

/// The conversion of a menu entry, 1 ≤ menuNumber ≤ menuEntryCount.
UnitConversion menuEntryConversion(const ConversionCatalogue& catalogue, int menuNumber);

/// The conversion from `source` to `target`: the menu entry of the pair where
/// there is one; else the way with the fewest catalogue rules, at most one on
/// either side of the metric units, and among equals the one whose rules come
/// first in menu order. nullopt for units of two quantities.
std::optional<UnitConversion> conversionBetween(const ConversionCatalogue& catalogue, const KnownUnits& units,
                                                UnitIndex source, UnitIndex target);

/// The conversions from any of `sources` to any of `targets` (the units two
/// names mean): the menu entries among them in menu order where there are any;
/// else the other conversions, a pair of units that are one with a pair
/// before it left out. Empty where no source shares its quantity with a target.
std::vector<UnitConversion> conversionsBetween(const ConversionCatalogue& catalogue, const KnownUnits& units,
                                               std::span<const UnitIndex> sources, std::span<const UnitIndex> targets);

}  // namespace zelkamo
