#pragma once
// The list of all menu conversions, one line each, as `zelkamo --list` prints it.

#include <string>

#include "catalogue/conversion_catalogue.hpp"

namespace zelkamo {

/// The line of one menu number: the number right-aligned in two places, two
/// blanks, the quantity padded to 14, two blanks, the source unit padded to 11,
/// the menu's arrow "─► " and the target unit without trailing blanks
/// (code page 850 bytes, no line end).
std::string conversionListLine(const ConversionCatalogue& catalogue, int menuNumber);

}  // namespace zelkamo
