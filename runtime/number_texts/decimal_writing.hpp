#pragma once
// Unsigned integers written as decimal digits, two at a time from a table of
// digit pairs.

#include <array>
#include <cstddef>
#include <cstdint>

namespace zelkamo {

/// "00" to "99", two characters each.
inline constexpr std::array<char, 200> digitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

/// Writes the lowest `count` (at most 8) decimal digits of value, leading
/// zeros included, so that the last one stands just before `end`; the first written.
constexpr char* writeShortDigitsBefore(char* end, std::uint32_t value, int count) noexcept {
  for (; count >= 2; count -= 2, value /= 100) {
    const std::size_t pair = 2 * static_cast<std::size_t>(value % 100);
    end -= 2;
    end[0] = digitPairs[pair];
    end[1] = digitPairs[pair + 1];
  }
  if (count == 1) *--end = static_cast<char>('0' + value % 10);
  return end;
}

/// Writes the lowest `count` decimal digits of value, leading zeros included,
/// so that the last one stands just before `end`; the first written. Eight
/// digits at a time are split off, so that each eight is written in 32-bit
/// arithmetic, independently of the others.
constexpr char* writeDigitsBefore(char* end, std::uint64_t value, int count) noexcept {
  constexpr std::uint64_t eightDigits = 100'000'000;
  for (; count > 8; count -= 8, value /= eightDigits) {
    end = writeShortDigitsBefore(end, static_cast<std::uint32_t>(value % eightDigits), 8);
  }
  return writeShortDigitsBefore(end, static_cast<std::uint32_t>(value), count);
}

/// Appends the lowest `count` decimal digits of value, leading zeros included,
/// to a BoundedText.
template <typename Text>
constexpr void appendDigits(Text& text, std::uint64_t value, int count) {
  const auto length = static_cast<std::size_t>(count);
  writeDigitsBefore(text.end(length) + length, value, count);
  text.grownBy(length);
}

}  // namespace zelkamo
