#pragma once
// The program's texts are written in the source as UTF-8 and turned into code
// page 850 bytes at compile time: "Zurück zum Menü"_cp850 is the byte text the
// screen writes, U'█'_cp850 the byte of one character. A character that code
// page 850 does not have stops the build.

#include <array>
#include <cstddef>
#include <string_view>

#include "runtime/charset/cp850_table.hpp"
#include "runtime/charset/utf8.hpp"

namespace zelkamo {

/// A string literal as a template argument: its UTF-8 bytes, the final NUL included.
template <std::size_t Size>
struct Utf8Literal {
  std::array<char, Size> bytes{};
  consteval Utf8Literal(const char (&text)[Size]) {  // NOLINT: implicit, so that a literal converts
    for (std::size_t index = 0; index < Size; ++index) bytes[index] = text[index];
  }
};

/// A code page 850 text made at compile time; it reads as a std::string_view.
template <std::size_t Capacity>
struct Cp850Text {
  std::array<char, Capacity> bytes{};
  std::size_t length = 0;
  constexpr operator std::string_view() const noexcept { return {bytes.data(), length}; }  // NOLINT
  constexpr std::string_view view() const noexcept { return *this; }
};

namespace cp850_literal_detail {

// Reached only in a constant evaluation, where calling it is the compile error
// that names the reason.
inline void characterOutsideCodePage850() {}
inline void invalidUtf8InTextLiteral() {}

consteval unsigned char byteOfCharacter(char32_t character) {
  if (character < 0x80) return static_cast<unsigned char>(character);
  const unsigned byte = cp850_table::byteOfGlyph(character);
  if (byte == 0) characterOutsideCodePage850();
  return static_cast<unsigned char>(byte);
}

template <std::size_t Size>
consteval Cp850Text<Size> convert(const Utf8Literal<Size>& text) {
  Cp850Text<Size> result;
  std::size_t index = 0;
  const std::size_t end = Size - 1;  // without the final NUL
  while (index < end) {
    const std::string_view rest(text.bytes.data() + index, end - index);
    const std::size_t length = utf8::validCharacterLength(rest);
    if (length == 0) invalidUtf8InTextLiteral();
    result.bytes[result.length++] = static_cast<char>(byteOfCharacter(utf8::codePointOf(rest.substr(0, length))));
    index += length;
  }
  return result;
}

template <Utf8Literal Text>
inline constexpr auto converted = convert(Text);

}  // namespace cp850_literal_detail

/// "…"_cp850: the UTF-8 literal as code page 850 bytes, made at compile time and
/// kept for the whole run.
template <Utf8Literal Text>
consteval const auto& operator""_cp850() {
  return cp850_literal_detail::converted<Text>;
}

/// U'…'_cp850: one character as its code page 850 byte, made at compile time.
consteval char operator""_cp850(char32_t character) {
  return static_cast<char>(cp850_literal_detail::byteOfCharacter(character));
}

/// A list of UTF-8 literals, each converted as "…"_cp850 is, in their order.
template <Utf8Literal... Texts>
inline constexpr std::array<std::string_view, sizeof...(Texts)> cp850Texts = {
    cp850_literal_detail::converted<Texts>.view()...};

}  // namespace zelkamo
