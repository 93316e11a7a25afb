#pragma once
// The words around one conversion, shared by the conversion screen and the
// dialogue written line by line: its heading and the prompt for a value.

#include <array>
#include <string_view>

#include "conversion/result_line.hpp"

namespace zelkamo {

/// The heading's texts in the order they are written: "Umrechnung ", the
/// source unit, the arrow " ─► " and the target unit (units without trailing blanks).
std::array<std::string_view, 4> headingTexts(const MenuConversion& conversion);

/// The value prompt's texts in the order they are written: "Gib ", the article
/// (its full width forward, without trailing blanks backward), a blank, the
/// quantity without trailing blanks, " in ", the source unit and " ein : ".
std::array<std::string_view, 7> valuePromptTexts(const MenuConversion& conversion);

}  // namespace zelkamo
