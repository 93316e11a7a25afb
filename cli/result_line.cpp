#include "cli/result_line.hpp"

#include "conversion/convert_value.hpp"
#include "conversion/format_significant.hpp"
#include "catalogue/fixed_width_text.hpp"
#include "runtime/numbers/number_text.hpp"

namespace zelkamo {
namespace {

/// Room for a typical line: number texts of up to 24 characters, units of 11.
constexpr std::size_t lineCapacity = 80;

}  // namespace

std::string resultLineText(const MenuConversion& conversion, double x) {
  const double y = convertValue(conversion.record, conversion.direction, x);
  std::string line;
  line.reserve(lineCapacity);  // one allocation for the whole line
  line += numberText(x);
  line += withoutTrailingBlanks(conversion.sourceUnit);
  line += " = ";
  line += formatSignificant(y, resultDigits);
  line += ' ';
  line += withoutTrailingBlanks(conversion.targetUnit);
  return line;
}

}  // namespace zelkamo
