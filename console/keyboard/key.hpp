#pragma once
// One key press, as the keyboard delivers it to the program.

#include <cstdint>

namespace zelkamo {

/// What a mouse event reports; the keyboard itself discards every one of them.
enum class PointerAction : std::uint8_t {
  leftPress,
  wheelUp,
  wheelDown,
};

struct Key {
  enum class Kind : std::uint8_t {
    ordinary,   ///< a key with a code page 850 character code 1 to 255 (`code`)
    extended,   ///< a key with no character code; `code` is its scan code
    breakKey,   ///< the break key: never a request to stop
    discarded,  ///< a key the program does not know; taken from the queue, gives nothing
    pointer,    ///< a mouse event on the window's cell `column`, `row`; `code` is its PointerAction
  };
  Kind kind = Kind::discarded;
  std::uint8_t code = 0;
  std::uint16_t column = 0;  ///< for a pointer event, from 1
  std::uint16_t row = 0;     ///< for a pointer event, from 1

  static constexpr Key ordinary(std::uint8_t character) { return {Kind::ordinary, character}; }
  static constexpr Key extended(std::uint8_t scanCode) { return {Kind::extended, scanCode}; }
  static constexpr Key breakKey() { return {Kind::breakKey, 0}; }
  static constexpr Key discarded() { return {Kind::discarded, 0}; }
  static constexpr Key pointer(PointerAction action, std::uint16_t column, std::uint16_t row) {
    return {Kind::pointer, static_cast<std::uint8_t>(action), column, row};
  }
  /// The action of a pointer event.
  constexpr PointerAction pointerAction() const { return static_cast<PointerAction>(code); }
  friend constexpr bool operator==(const Key&, const Key&) = default;
};

}  // namespace zelkamo
