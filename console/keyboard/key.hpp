#pragma once
// One key press, as the keyboard delivers it to the program.

#include <cstdint>

namespace zelkamo {

struct Key {
  enum class Kind : std::uint8_t {
    ordinary,   ///< a key with a code page 850 character code 1 to 255 (`code`)
    extended,   ///< a key with no character code; `code` is its scan code
    breakKey,   ///< the break key: never a request to stop
    discarded,  ///< a key the program does not know; taken from the queue, gives nothing
  };
  Kind kind = Kind::discarded;
  std::uint8_t code = 0;

  static constexpr Key ordinary(std::uint8_t character) { return {Kind::ordinary, character}; }
  static constexpr Key extended(std::uint8_t scanCode) { return {Kind::extended, scanCode}; }
  static constexpr Key breakKey() { return {Kind::breakKey, 0}; }
  static constexpr Key discarded() { return {Kind::discarded, 0}; }
  friend constexpr bool operator==(const Key&, const Key&) = default;
};

}  // namespace zelkamo
