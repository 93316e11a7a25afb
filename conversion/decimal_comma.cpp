#include "conversion/decimal_comma.hpp"

#include <string_view>

namespace zelkamo {
namespace {

/// A comma for the point of a number text, which has one point at most.
template <std::size_t Capacity>
void commaForPoint(BoundedText<Capacity>& number) noexcept {
  if (const std::size_t point = number.view().find('.'); point != std::string_view::npos) number[point] = ',';
}

}  // namespace

void useDecimalComma(ResultLine& line) noexcept {
  commaForPoint(line.valueText);
  // A text in place of the result is words, with no number in it to change.
  if (line.hasResult()) commaForPoint(line.resultText);
}

}  // namespace zelkamo
