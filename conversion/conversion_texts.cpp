/*
 * Lists the heading and the value prompt as views into the catalogue's texts, so the catalogue
 * must outlive the returned arrays.
 */
#include "conversion/conversion_texts.hpp"

#include "catalogue/fixed_width_text.hpp"
#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo {

std::array<std::string_view, 4> headingTexts(const MenuConversion& conversion) {
  return {"Umrechnung ", conversion.sourceUnit, " ─► "_cp850, conversion.targetUnit};
}

std::array<std::string_view, 7> valuePromptTexts(const MenuConversion& conversion) {
  const ConversionRecord& record = conversion.record;
  // Forward keeps the article's padding, and the separate blank follows it; backward leaves that
  // one blank alone.
  const std::string_view article = conversion.direction == Direction::Forward ? std::string_view(record.article)
                                                                              : withoutTrailingBlanks(record.article);
  return {"Gib ", article, " ", withoutTrailingBlanks(record.quantity), " in ", conversion.sourceUnit, " ein : "};
}

}  // namespace zelkamo
