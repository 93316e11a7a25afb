#pragma once
// The other names of the units, beside their own texts: one table, one row per
// name. A name of a catalogue unit or of a metric unit beside them
// (catalogue/metric_units.hpp) stands in one row with the text of the unit it
// names, so that adding a name is adding a row.

#include <span>
#include <string_view>
#include <vector>

namespace zelkamo {

/// What kind of name a row holds.
enum class UnitNameKind {
  /// The short form before an explanation in brackets ("K" for "K (Kelvin)"),
  /// or an ASCII spelling of what is hard to type ("m2", "m^2", "ft.lb").
  Spelling,
  /// A name people type, in English or German ("mph", "ft", "gal", "Zoll").
  Alias,
};

/// One name and the unit it means. A name that means two units ("gal": US or
/// UK gallons) has a row for each; a conversion with it is then ambiguous
/// unless the other unit decides.
struct UnitName {
  std::string_view unitText;  ///< the unit's text without trailing blanks (code page 850)
  UnitNameKind kind;
  std::string_view name;  ///< code page 850, without blank or bracket
};

/// Every row, grouped by unit: the catalogue's units in menu order, then the
/// metric units; within a unit the spellings first.
std::span<const UnitName> unitNames() noexcept;

/// The names of a unit besides its text, given as its text without trailing
/// blanks, in the order of the table; none for a unit that has none.
std::vector<std::string_view> otherUnitNames(std::string_view unitText);

}  // namespace zelkamo
