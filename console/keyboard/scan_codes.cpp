#include "console/keyboard/scan_codes.hpp"

#include <array>
#include <utility>

namespace zelkamo {
namespace {

// clang-format off
// The scan codes of the letter keys A to Z, in alphabetical order.
constexpr std::array<std::uint8_t, 26> letterScanCodes = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};
// clang-format on

// Alt with 1 to 9 and 0 gives 120 to 129; Alt+minus 130 and Alt+equals 131.
constexpr std::uint8_t altOneScanCode = 120;
constexpr std::uint8_t altZeroScanCode = 129;
constexpr std::uint8_t altMinusScanCode = 130;
constexpr std::uint8_t altEqualsScanCode = 131;

// The code of F1 and of F11 with each modifier, in the order of KeyModifier
// (none, Shift, Alt, Ctrl); F2 to F10 follow F1, F12 follows F11.
constexpr std::array<std::uint8_t, 4> f1ScanCodes = {59, 84, 104, 94};
constexpr std::array<std::uint8_t, 4> f11ScanCodes = {133, 135, 139, 137};

struct CursorKeyCodes {
  std::uint8_t plain;
  std::optional<std::uint8_t> ctrl;
};

// clang-format off
// Home, Up, PgUp, Left, Right, End, Down, PgDn, Ins, Del, in the order of NamedKey.
constexpr std::array<CursorKeyCodes, 10> cursorKeyCodes = {{
    {71, 119}, {72, std::nullopt}, {73, 132}, {75, 115}, {77, 116},
    {79, 117}, {80, std::nullopt}, {81, 118}, {82, std::nullopt}, {83, std::nullopt},
}};
// clang-format on

// clang-format off
// Every delivered scan code lies in one of these closed ranges.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 11> deliveredRanges = {{
    {3, 3},      // Ctrl+2
    {15, 15},    // Shift+Tab
    {16, 25},    // Alt+Q to Alt+P
    {30, 38},    // Alt+A to Alt+L
    {44, 50},    // Alt+Z to Alt+M
    {59, 68},    // F1 to F10
    {71, 73},    // Home, Up, PgUp
    {75, 75},    // Left
    {77, 77},    // Right
    {79, 83},    // End, Down, PgDn, Ins, Del
    {84, 140},   // modified F keys, Ctrl+cursor keys, Ctrl+PrtSc, Alt+digits, F11 and F12
}};
// clang-format on

std::uint8_t byteSum(std::uint8_t base, int offset) { return static_cast<std::uint8_t>(base + offset); }

}  // namespace

std::optional<std::uint8_t> scanCodeOf(NamedKey key, KeyModifier modifier) {
  const auto index = static_cast<int>(key);
  const auto modifierIndex = static_cast<std::size_t>(modifier);
  if (key <= NamedKey::F10) return byteSum(f1ScanCodes[modifierIndex], index);
  if (key <= NamedKey::F12) return byteSum(f11ScanCodes[modifierIndex], index - static_cast<int>(NamedKey::F11));
  if (key == NamedKey::KeypadCentre) return std::nullopt;
  const CursorKeyCodes& codes = cursorKeyCodes[static_cast<std::size_t>(index - static_cast<int>(NamedKey::Home))];
  switch (modifier) {
    // Shift does not change the code of a cursor key, as on the PC.
    case KeyModifier::None:
    case KeyModifier::Shift: return codes.plain;
    case KeyModifier::Ctrl: return codes.ctrl;
    case KeyModifier::Alt: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::uint8_t> altScanCodeOf(char character) {
  if (character >= 'a' && character <= 'z') return letterScanCodes[static_cast<std::size_t>(character - 'a')];
  if (character >= 'A' && character <= 'Z') return letterScanCodes[static_cast<std::size_t>(character - 'A')];
  if (character == '0') return altZeroScanCode;
  if (character >= '1' && character <= '9') return byteSum(altOneScanCode, character - '1');
  if (character == '-') return altMinusScanCode;
  if (character == '=') return altEqualsScanCode;
  return std::nullopt;
}

bool isDeliveredScanCode(std::uint8_t scanCode) {
  for (const auto& [first, last] : deliveredRanges) {
    if (scanCode >= first && scanCode <= last) return true;
  }
  return false;
}

}  // namespace zelkamo
