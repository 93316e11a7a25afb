/*
 * Collects the other names of a unit from its exact text. unitSpellings finds the unit's row in a
 * constant table and splits the names held there; otherUnitNames starts with that result and
 * appends the matching aliases. The spellings are views into the table's static text, so they stay
 * valid after the argument is gone.
 */
#include "catalogue/unit_names.hpp"

#include <algorithm>
#include <array>

#include "catalogue/unit_aliases.hpp"
#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo {
namespace {

/// A unit's text as the menu shows it, and its other names separated by blanks.
struct UnitNameEntry {
  // Compared byte for byte, so case and leading blanks count: "KJ (KNm)" and "KJ (kNm)" need
  // separate rows, though both give "KJ".
  std::string_view unitText;
  // A blank ends a name, which is why "sq feet" is spelled "sq_feet" here.
  std::string_view names;
};

constexpr std::array unitNameTable = {
    UnitNameEntry{"°F(Fahrenh)"_cp850, "°F F"_cp850},
    UnitNameEntry{"°C"_cp850, "C"},
    UnitNameEntry{"K (Kelvin)", "K"},
    UnitNameEntry{"kn (Knoten)", "kn"},
    UnitNameEntry{"inch(Zoll)", "inch"},
    UnitNameEntry{"sq inches", "sq_inches"},
    UnitNameEntry{"cm²"_cp850, "cm2"},
    UnitNameEntry{"sq feet", "sq_feet"},
    UnitNameEntry{"m²"_cp850, "m2"},
    UnitNameEntry{"sq yd", "sq_yd"},
    UnitNameEntry{"sq miles", "sq_miles"},
    UnitNameEntry{"km²"_cp850, "km2"},
    UnitNameEntry{"US gallons", "US_gallons"},
    UnitNameEntry{"l (Liter)", "l"},
    UnitNameEntry{"UK gallons", "UK_gallons"},
    UnitNameEntry{"cu inches", "cu_inches"},
    UnitNameEntry{"cu feet", "cu_feet"},
    UnitNameEntry{"m³"_cp850, "m3"},
    UnitNameEntry{"UK pints", "UK_pints"},
    UnitNameEntry{"PSI(lb/in²)"_cp850, "PSI"},
    UnitNameEntry{"bar (atm)", "bar"},
    UnitNameEntry{"hPa (mbar)", "hPa"},
    UnitNameEntry{"lb force", "lb_force"},
    UnitNameEntry{"oz force", "oz_force"},
    UnitNameEntry{"ft·lb"_cp850, "ft.lb"},
    UnitNameEntry{"lb (pounds)", "lb"},
    UnitNameEntry{"oz (ounces)", "oz"},
    UnitNameEntry{"US tons", "US_tons"},
    UnitNameEntry{"t (metric)", "t"},
    UnitNameEntry{"UK tons", "UK_tons"},
    // "hp" names both kinds of horsepower: with it, a conversion is ambiguous.
    UnitNameEntry{"hp (mechan)", "hp_mechan hp"},
    UnitNameEntry{"kW (kJ/s)", "kW"},
    UnitNameEntry{"hp (elektr)", "hp_elektr hp"},
    UnitNameEntry{"ft·lb/s"_cp850, "ft.lb/s"},
    UnitNameEntry{"W (J/s)", "W"},
    UnitNameEntry{"J (Nm, Ws)", "J"},
    UnitNameEntry{"KJ (KNm)", "KJ"},
    UnitNameEntry{"MJ (MNm)", "MJ"},
    UnitNameEntry{"KJ (kNm)", "KJ"},
    UnitNameEntry{"cu feet/min", "cu_feet/min"},
    UnitNameEntry{"US gal/min", "US_gal/min"},
    UnitNameEntry{"rad(Radian)", "rad"},
    UnitNameEntry{" ° (Grad)"_cp850, "° deg"_cp850},
};

}  // namespace

std::vector<std::string_view> unitSpellings(std::string_view unitText) {
  const auto entry = std::find_if(unitNameTable.begin(), unitNameTable.end(),
                                  [unitText](const UnitNameEntry& e) { return e.unitText == unitText; });
  std::vector<std::string_view> names;
  if (entry == unitNameTable.end()) return names;
  std::string_view rest = entry->names;
  while (!rest.empty()) {
    // Without a further blank, find gives npos, which min cuts to the rest's length. "hp_mechan
    // hp" splits at 9, leaving "hp", which is then taken whole.
    const std::size_t blank = std::min(rest.find(' '), rest.size());
    names.push_back(rest.substr(0, blank));
    // Skips the blank too; the limit matters after the last name, where blank + 1 would exceed
    // what is left.
    rest.remove_prefix(std::min(blank + 1, rest.size()));
  }
  return names;
}

std::vector<std::string_view> otherUnitNames(std::string_view unitText) {
  std::vector<std::string_view> names = unitSpellings(unitText);
  // Runs over the whole list because a unit can have several aliases, and also serves units
  // without a table row.
  for (const UnitAlias& alias : unitAliases()) {
    if (alias.unitText == unitText) names.push_back(alias.name);
  }
  return names;
}

}  // namespace zelkamo
