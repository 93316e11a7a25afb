#pragma once
// Fixed-width text fields: blank-filled to their width, cut when longer.

#include <cstddef>
#include <string>
#include <string_view>

namespace zelkamo {

/// The text left-aligned in a field of `width` characters: filled up with
/// blanks, or cut at the width. Leading blanks stay.
std::string fixedWidthText(std::string_view text, std::size_t width);

/// The text without its trailing blanks; leading blanks stay.
std::string_view withoutTrailingBlanks(std::string_view text);

/// The text without the blanks before and after it.
std::string_view withoutSurroundingBlanks(std::string_view text);

}  // namespace zelkamo
