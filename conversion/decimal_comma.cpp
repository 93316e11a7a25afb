#include "conversion/decimal_comma.hpp"

#include <algorithm>

namespace zelkamo {
namespace {

/// The text with "," for each ".".
template <std::size_t Capacity>
BoundedText<Capacity> withComma(const BoundedText<Capacity>& text) {
  BoundedText<Capacity> changed;
  const std::string_view chars = text.view();
  std::replace_copy(chars.begin(), chars.end(), changed.end(chars.size()), '.', ',');
  changed.grownBy(chars.size());
  return changed;
}

}  // namespace

void useDecimalComma(ResultLine& line) {
  line.valueText = withComma(line.valueText);
  // A text in place of the result is words, with no number in it to change.
  if (line.hasResult()) line.resultText = withComma(line.resultText);
}

}  // namespace zelkamo
