#pragma once
// The lines the command line writes for a conversion and for `zelkamo --list`,
// and code page 850 text written to a stream as UTF-8.

#include <ostream>
#include <string>
#include <string_view>

#include "catalogue/conversion_catalogue.hpp"
#include "conversion/result_line.hpp"

namespace zelkamo {

/// The result line's texts joined, without the screen's final blank: the typed
/// value's number text, the source unit, " = ", the result, a blank and the
/// target unit (code page 850 bytes, no line end).
std::string resultLineText(const ResultLine& line);

/// The line of one menu number: the number right-aligned in two places, two
/// blanks, the quantity padded to 14, two blanks, the source unit padded to 11,
/// the menu's arrow "─► " and the target unit without trailing blanks
/// (code page 850 bytes, no line end). Where either unit has other names, the
/// target unit is padded to 11 and "  auch: " follows, then the source unit's
/// other names joined by ", ", the arrow, and the target unit's; a unit without
/// other names stands there by its own text.
std::string conversionListLine(const ConversionCatalogue& catalogue, int menuNumber);

/// Writes the text as utf8Of shows it. Printable ASCII (blank to "~") is the
/// same in both and goes out in runs as it stands; only the other bytes are
/// converted, so that a line of digits costs no conversion.
void writeUtf8(std::ostream& out, std::string_view cp850Text);

}  // namespace zelkamo
