#pragma once
// The PC scan codes that the program's extended keys carry, and the keys that
// terminals report by name, before their modifier is applied.

#include <cstdint>
#include <optional>

namespace zelkamo {

/// The one modifier a terminal reports with a key; combinations of them have
/// no scan code of their own and are not kept.
enum class KeyModifier : std::uint8_t { None, Shift, Alt, Ctrl };

// clang-format off
/// A key without a character code, as a terminal names it by its sequence.
enum class NamedKey : std::uint8_t {
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Home, Up, PageUp, Left, Right, End, Down, PageDown, Insert, Del,
  KeypadCentre,  ///< the centre key 5 of the numeric pad with NumLock off
};
// clang-format on

/// The scan code of Ctrl+2, the key that types character 0.
inline constexpr std::uint8_t ctrlTwoScanCode = 3;
/// The scan code of Shift+Tab.
inline constexpr std::uint8_t shiftTabScanCode = 15;

/// The scan code of a named key with a modifier, or nullopt when the PC
/// delivers no such key (Ctrl+Up, Alt+Home, the keypad centre...).
std::optional<std::uint8_t> scanCodeOf(NamedKey key, KeyModifier modifier);
/// The scan code of Alt with a letter (either case), a digit, "-" or "=";
/// nullopt for any other character.
std::optional<std::uint8_t> altScanCodeOf(char character);
/// Whether an extended key with this scan code is one the keyboard delivers.
bool isDeliveredScanCode(std::uint8_t scanCode);

}  // namespace zelkamo
