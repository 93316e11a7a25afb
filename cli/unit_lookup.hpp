#pragma once
// Units named on the command line: the names each unit answers to, and the
// menu entry that a source and a target name pick out together.

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/conversion_catalogue.hpp"

namespace zelkamo {

/// The names of a unit, given as its code page 850 text, that the command
/// line takes (UTF-8): the text as the menu shows it without the blanks around
/// it, then the unit's other names.
std::vector<std::string> namesOfUnit(std::string_view unitText);

/// Every unit name the command line takes, each once, in menu order.
std::vector<std::string> allUnitNames(const ConversionCatalogue& catalogue);

/// The names of the units that the unit named `sourceName` converts to, each
/// once, in menu order; an unknownUnit UsageError when it names no unit (read
/// as menuNumberOfUnits reads a name).
std::vector<std::string> targetUnitNames(const ConversionCatalogue& catalogue, std::string_view sourceName);

/// The menu number of the one conversion from the unit named `sourceName` to
/// the unit named `targetName` (blanks around a name do not count). A name
/// means the units it names exactly ("hp": both horsepowers), or where it
/// names none so, the one unit it names without regard to ASCII case ("psi"
/// for "PSI"; "kj" names two and so none). UsageError when a name names no
/// unit, no conversion joins the two, or more than one does.
int menuNumberOfUnits(const ConversionCatalogue& catalogue, std::string_view sourceName, std::string_view targetName);

}  // namespace zelkamo
