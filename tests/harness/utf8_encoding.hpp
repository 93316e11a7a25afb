#pragma once
// Code points from the emulator's cells, written out as UTF-8.

#include <string>

namespace zelkamo::testing {

/// Appends `codePoint` to `text` as UTF-8; a value that is no Unicode scalar value becomes U+FFFD.
void appendUtf8(std::string& text, char32_t codePoint);

}  // namespace zelkamo::testing
