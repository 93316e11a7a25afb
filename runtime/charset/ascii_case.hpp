#pragma once
// ASCII letters compared without their case: unit names and character-set
// names are ASCII, and bytes beyond it (UTF-8, code page 850) stay as they are.

#include <algorithm>
#include <string_view>

namespace zelkamo {

/// The byte with A to Z made a to z.
constexpr char asciiLower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// Whether both texts have the same bytes but for the case of ASCII letters.
constexpr bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

}  // namespace zelkamo
