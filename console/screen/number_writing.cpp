#include "console/screen/number_writing.hpp"

#include "runtime/number_texts/number_text.hpp"

namespace zelkamo {

void writeFormattedInteger(TextScreen& screen, std::string_view format, std::int16_t value) {
  // Character by character, so that no row-fit test applies to the field as a whole.
  const std::string text = formattedIntegerText(format, value);
  for (std::size_t index = 0; index < text.size(); ++index) screen.writeText(std::string_view(text).substr(index, 1));
}

}  // namespace zelkamo
