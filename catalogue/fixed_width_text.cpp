/*
 * Fills, cuts and trims fields in which only the space character counts as blank; the trimming
 * functions return views into the caller's characters, which must outlive the result.
 */
#include "catalogue/fixed_width_text.hpp"

namespace zelkamo {

std::string fixedWidthText(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view withoutSurroundingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : withoutTrailingBlanks(text.substr(first));
}

}  // namespace zelkamo
