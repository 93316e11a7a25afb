#pragma once
// Other names of the catalogue's units, beside the texts the menu shows: the
// short form before an explanation in brackets ("K" for "K (Kelvin)") and
// ASCII spellings of what is hard to type ("m2", "ft.lb", "sq_feet"), so that
// every unit can be named on a command line without quotes; with them the
// names people type (catalogue/unit_aliases.hpp).

#include <string_view>
#include <vector>

namespace zelkamo {

/// The short form and the spellings of a unit, given as its text without
/// trailing blanks (code page 850), in the order they are listed; none for a
/// unit that is easy to type. No name holds a blank or a bracket.
std::vector<std::string_view> unitSpellings(std::string_view unitText);

/// Every name of a unit besides its text: its spellings, then its aliases
/// (catalogue/unit_aliases.hpp), in the order they are listed.
std::vector<std::string_view> otherUnitNames(std::string_view unitText);

}  // namespace zelkamo
