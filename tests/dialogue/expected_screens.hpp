#pragma once
// The two screens of the dialogue, cell by cell, built in the tests from the rows
// and columns of their elements and the catalogue's texts, not by the drawing code.

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/conversion_catalogue.hpp"
#include "tests/dialogue/dialogue_test_support.hpp"

namespace zelkamo::testing {

/// The menu screen with every record of the catalogue and the choice field at
/// column 67 showing `choice` (up to two characters).
ExpectedScreen expectedMenu(const ConversionCatalogue& catalogue, std::string choice = "");

/// The conversion screen: frame, box, the heading from row 6, column 25, the
/// value prompt from row 15, column 15 and the field behind it holding `entry`;
/// with a result line, that line on row 19 from column 15 in `lineColours` and
/// the continue prompt.
ExpectedScreen expectedConversion(std::string_view heading, std::string_view prompt, std::string_view entry,
                                  std::optional<std::string_view> resultLine,
                                  ColourPair lineColours = colourRole::resultLine);

}  // namespace zelkamo::testing
