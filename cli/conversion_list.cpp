/*
 * Builds one list line in code page 850 by looking up the menu number's conversion and appending
 * the columns at fixed widths, so that the lines of different numbers align.
 */
#include "cli/conversion_list.hpp"

#include "catalogue/fixed_width_text.hpp"
#include "cli/menu_conversion.hpp"
#include "runtime/charset/box_characters.hpp"

namespace zelkamo {
namespace {

constexpr std::size_t numberWidth = 2;
constexpr std::string_view columnGap = "  ";

}  // namespace

std::string conversionListLine(const ConversionCatalogue& catalogue, int menuNumber) {
  const MenuConversion conversion = menuConversion(catalogue, menuNumber);
  const std::string number = std::to_string(menuNumber);
  // Number 7 gets one blank, 42 none, and a longer number none instead of a wrapped unsigned
  // difference.
  std::string line(number.size() < numberWidth ? numberWidth - number.size() : 0, ' ');
  line += number;
  line += columnGap;
  line += fixedWidthText(conversion.record.quantity, quantityWidth);
  line += columnGap;
  line += fixedWidthText(conversion.sourceUnit, unitWidth);
  line += {cp850::horizontalLine, cp850::rightTriangle, ' '};
  line += withoutTrailingBlanks(conversion.targetUnit);
  return line;
}

}  // namespace zelkamo
