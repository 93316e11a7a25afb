/*
 * Fills a quantity's name with dots to the field width: "Druck" gets nine.
 */
#include "catalogue/menu_texts.hpp"

#include "catalogue/fixed_width_text.hpp"

namespace zelkamo {

std::string menuGroupName(const ConversionRecord& record) {
  std::string name(withoutTrailingBlanks(record.quantity));
  if (name.size() < quantityWidth) name.resize(quantityWidth, '.');
  return name;
}

}  // namespace zelkamo
