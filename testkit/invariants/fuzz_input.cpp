/*
 * Takes bytes off the front through one shared position, so the order of calls decides what each
 * read gets.
 */
#include "testkit/invariants/fuzz_input.hpp"

#include <algorithm>

namespace zelkamo::fuzzing {

std::uint8_t FuzzInput::byte() { return empty() ? std::uint8_t{0} : bytes_[position_++]; }

std::int16_t FuzzInput::int16() {
  // Separate statements fix the read order: bytes 0x34 0x12 give 0x1234.
  const auto low = static_cast<unsigned>(byte());
  const auto high = static_cast<unsigned>(byte());
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8U)));
}

std::string_view FuzzInput::text(std::size_t length) {
  const std::size_t taken = std::min(length, bytes_.size() - position_);
  const std::string_view result(reinterpret_cast<const char*>(bytes_.data() + position_), taken);
  position_ += taken;
  return result;
}

}  // namespace zelkamo::fuzzing
