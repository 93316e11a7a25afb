#pragma once
// The names people type for the catalogue's units, in English and German
// ("mph", "ft", "gal", "psi", "celsius", "Zoll"), each with the unit it means.

#include <span>
#include <string_view>

namespace zelkamo {

/// One name and the unit it means, given as the unit's text without trailing
/// blanks (code page 850). A name that means two units ("gal": US or UK
/// gallons) has a row for each; a conversion with it is then ambiguous
/// unless the other unit decides.
struct UnitAlias {
  std::string_view name;
  std::string_view unitText;
};

/// Every alias, grouped by unit in catalogue order.
std::span<const UnitAlias> unitAliases() noexcept;

}  // namespace zelkamo
