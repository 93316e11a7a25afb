#pragma once
// UTF-8 read one character at a time: how long the character at the start of
// a text is, whether it is valid, and its code point.

#include <cstddef>
#include <string_view>

namespace zelkamo::utf8 {

/// The length of the valid UTF-8 character at the start of `text` (not
/// empty), or 0 for an invalid sequence: a stray continuation byte, an
/// overlong form, a surrogate, a code point above U+10FFFF, a cut sequence.
std::size_t validCharacterLength(std::string_view text) noexcept;

/// The code point of one valid UTF-8 character, all of `character`.
char32_t codePointOf(std::string_view character) noexcept;

}  // namespace zelkamo::utf8
