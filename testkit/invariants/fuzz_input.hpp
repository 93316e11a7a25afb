#pragma once
// Reading a fuzzer's bytes as the arguments of the operations it drives.
// Every read succeeds: past the end, bytes read as 0 and texts come out short,
// so any input, however short, is a valid run.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zelkamo::fuzzing {

/// The bytes of one fuzz input, taken from the front.
class FuzzInput {
 public:
  explicit FuzzInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  /// Whether every byte has been taken.
  bool empty() const { return position_ == bytes_.size(); }
  /// The next byte, or 0 once the input is used up.
  std::uint8_t byte();
  /// The next two bytes as a signed 16-bit integer (low byte first).
  std::int16_t int16();
  /// Up to `length` next bytes as a text (fewer at the end of the input).
  std::string_view text(std::size_t length);
  /// Every byte not taken yet, as a text.
  std::string_view rest() { return text(bytes_.size() - position_); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace zelkamo::fuzzing
