#pragma once
// One key press, as the keyboard delivers it to the program.

#include <cstdint>

namespace zelkamo {

/// What a mouse event reports; the keyboard itself discards every one of them.
enum class PointerAction : std::uint8_t {
  LeftPress,
  WheelUp,
  WheelDown,
};

struct Key {
  enum class Kind : std::uint8_t {
    Ordinary,   ///< a key with a code page 850 character code 1 to 255 (`code`)
    Extended,   ///< a key with no character code; `code` is its scan code
    BreakKey,   ///< the break key: never a request to stop
    Discarded,  ///< a key the program does not know; taken from the queue, gives nothing
    Pointer,    ///< a mouse event on the window's cell `column`, `row`; `code` is its PointerAction
  };
  Kind kind = Kind::Discarded;
  std::uint8_t code = 0;
  std::uint16_t column = 0;  ///< for a pointer event, from 1
  std::uint16_t row = 0;     ///< for a pointer event, from 1

  static constexpr Key ordinary(std::uint8_t character) { return {Kind::Ordinary, character}; }
  static constexpr Key extended(std::uint8_t scanCode) { return {Kind::Extended, scanCode}; }
  static constexpr Key breakKey() { return {Kind::BreakKey, 0}; }
  static constexpr Key discarded() { return {Kind::Discarded, 0}; }
  static constexpr Key pointer(PointerAction action, std::uint16_t column, std::uint16_t row) {
    return {Kind::Pointer, static_cast<std::uint8_t>(action), column, row};
  }
  /// The action of a pointer event.
  constexpr PointerAction pointerAction() const { return static_cast<PointerAction>(code); }
  friend constexpr bool operator==(const Key&, const Key&) = default;
};

}  // namespace zelkamo
