#include "console/keyboard/escape_sequence_keys.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "console/keyboard/key_sequence.hpp"
#include "console/keyboard/scan_codes.hpp"

namespace zelkamo {
namespace {

// The kitty keyboard protocol's number of the Pause key, which plays the break key.
constexpr unsigned pauseKeyNumber = 57362;
// Parameters are small; a longer number is no key and must not overflow.
constexpr unsigned largestParameter = 99999;

// The numbers of "1;5" and the like; nullopt when the text holds anything but
// digits and semicolons (private markers, intermediates) or a huge number.
// An empty field counts as 0, the default.
std::optional<std::vector<unsigned>> parameterNumbers(std::string_view parameters) {
  std::vector<unsigned> numbers;
  if (parameters.empty()) return numbers;
  numbers.push_back(0);
  for (const char byte : parameters) {
    if (byte == ';') {
      numbers.push_back(0);
    } else if (byte >= '0' && byte <= '9') {
      numbers.back() = numbers.back() * 10U + static_cast<unsigned>(byte - '0');
      if (numbers.back() > largestParameter) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  return numbers;
}

// xterm's modifier parameter is 1 plus the sum of Shift 1, Alt 2 and Ctrl 4;
// a combination is no key of the PC.
std::optional<KeyModifier> modifierOf(unsigned parameter) {
  switch (parameter) {
    case 0:
    case 1: return KeyModifier::None;
    case 2: return KeyModifier::Shift;
    case 3: return KeyModifier::Alt;
    case 5: return KeyModifier::Ctrl;
    default: return std::nullopt;
  }
}

// The modifier of a key named by its final letter: none, "1;m", and in the
// single-shift form also "m" alone (older xterm).
std::optional<KeyModifier> letterKeyModifier(const std::vector<unsigned>& numbers, bool modifierAlone) {
  if (numbers.empty()) return KeyModifier::None;
  if (numbers.size() == 1 && modifierAlone) return modifierOf(numbers[0]);
  if (numbers.size() == 2 && numbers[0] <= 1) return modifierOf(numbers[1]);
  return std::nullopt;
}

std::optional<NamedKey> letterKey(char final) {
  switch (final) {
    case 'A': return NamedKey::Up;
    case 'B': return NamedKey::Down;
    case 'C': return NamedKey::Right;
    case 'D': return NamedKey::Left;
    case 'H': return NamedKey::Home;
    case 'F': return NamedKey::End;
    case 'E':
    case 'G': return NamedKey::KeypadCentre;
    case 'P': return NamedKey::F1;
    case 'Q': return NamedKey::F2;
    case 'R': return NamedKey::F3;
    case 'S': return NamedKey::F4;
    default: return std::nullopt;
  }
}

// rxvt's lower-case arrows: with Esc [ they are Shift+arrow, with Esc O Ctrl+arrow.
std::optional<NamedKey> lowerCaseArrow(char final) {
  switch (final) {
    case 'a': return NamedKey::Up;
    case 'b': return NamedKey::Down;
    case 'c': return NamedKey::Right;
    case 'd': return NamedKey::Left;
    default: return std::nullopt;
  }
}

// The keys of "Esc [ n ~" (and rxvt's "n $", "n ^").
std::optional<NamedKey> numberedKey(unsigned number) {
  switch (number) {
    case 1:
    case 7: return NamedKey::Home;
    case 2: return NamedKey::Insert;
    case 3: return NamedKey::Del;
    case 4:
    case 8: return NamedKey::End;
    case 5: return NamedKey::PageUp;
    case 6: return NamedKey::PageDown;
    case 11: return NamedKey::F1;
    case 12: return NamedKey::F2;
    case 13: return NamedKey::F3;
    case 14: return NamedKey::F4;
    case 15: return NamedKey::F5;
    case 17: return NamedKey::F6;
    case 18: return NamedKey::F7;
    case 19: return NamedKey::F8;
    case 20: return NamedKey::F9;
    case 21: return NamedKey::F10;
    case 23: return NamedKey::F11;
    case 24: return NamedKey::F12;
    default: return std::nullopt;
  }
}

// The numeric pad in application mode sends Esc O and a letter for each key.
std::optional<char> keypadCharacter(char final) {
  if (final >= 'p' && final <= 'y') return static_cast<char>('0' + (final - 'p'));
  switch (final) {
    case 'M': return '\r';
    case 'X': return '=';
    case 'j': return '*';
    case 'k': return '+';
    case 'l': return ',';
    case 'm': return '-';
    case 'n': return '.';
    case 'o': return '/';
    default: return std::nullopt;
  }
}

Key keyOf(std::optional<NamedKey> key, std::optional<KeyModifier> modifier) {
  if (!key || !modifier) return Key::discarded();
  const auto scanCode = scanCodeOf(*key, *modifier);
  return scanCode ? Key::extended(*scanCode) : Key::discarded();
}

Key numberedKeyOf(const std::vector<unsigned>& numbers, char final) {
  if (numbers.empty()) return Key::discarded();
  const auto key = numberedKey(numbers[0]);
  if (final == '~' && numbers.size() <= 2) return keyOf(key, modifierOf(numbers.size() == 2 ? numbers[1] : 1));
  if (numbers.size() != 1) return Key::discarded();
  if (final == '$') return keyOf(key, KeyModifier::Shift);
  if (final == '^') return keyOf(key, KeyModifier::Ctrl);
  return Key::discarded();  // '@', rxvt's Ctrl+Shift
}

// The kitty keyboard protocol's "Esc [ code ; modifier u", sent for keys that
// have no other form (Pause) and, once a program asks for the protocol, for
// Esc, Ctrl+letters and Alt+keys too. Shifted keys arrive as plain text there.
Key unicodeKey(const std::vector<unsigned>& numbers) {
  if (numbers.empty() || numbers.size() > 2) return Key::discarded();
  const unsigned code = numbers[0];
  if (code == pauseKeyNumber) return Key::breakKey();
  const auto modifier = modifierOf(numbers.size() == 2 ? numbers[1] : 1);
  if (modifier == KeyModifier::None) return typedCharacterKey(static_cast<char32_t>(code));
  if (modifier == KeyModifier::Ctrl && code >= 'a' && code <= 'z') {
    return Key::ordinary(static_cast<std::uint8_t>(code - 'a' + 1));
  }
  if (modifier == KeyModifier::Alt && code < 0x80) {
    const auto scanCode = altScanCodeOf(static_cast<char>(code));
    if (scanCode) return Key::extended(*scanCode);
  }
  return Key::discarded();
}

// The SGR mouse report "Esc [ < button ; column ; row M" (a press; "m" a
// release). A left press and the wheel are kept; releases, motion and the
// other buttons are discarded. Shift, Alt and Ctrl (4, 8, 16) do not matter.
Key sgrMouseKey(std::string_view parameters, char final) {
  constexpr unsigned modifierBits = 4U | 8U | 16U;
  constexpr unsigned leftButton = 0;
  constexpr unsigned wheelUp = 64;
  constexpr unsigned wheelDown = 65;
  const auto numbers = parameterNumbers(parameters);
  if (final != 'M' || !numbers || numbers->size() != 3) return Key::discarded();
  const auto cell = [](unsigned number) { return static_cast<std::uint16_t>(std::min(number, 0xFFFFU)); };
  const auto at = [&](PointerAction action) { return Key::pointer(action, cell((*numbers)[1]), cell((*numbers)[2])); };
  switch ((*numbers)[0] & ~modifierBits) {
    case leftButton: return at(PointerAction::LeftPress);
    case wheelUp: return at(PointerAction::WheelUp);
    case wheelDown: return at(PointerAction::WheelDown);
    default: return Key::discarded();
  }
}

}  // namespace

Key controlSequenceKey(std::string_view parameters, char final) {
  if (!parameters.empty() && parameters.front() == '<') return sgrMouseKey(parameters.substr(1), final);
  const auto numbers = parameterNumbers(parameters);
  if (!numbers) return Key::discarded();
  if (const auto key = letterKey(final)) return keyOf(key, letterKeyModifier(*numbers, false));
  switch (final) {
    case '~':
    case '$':
    case '^':
    case '@': return numberedKeyOf(*numbers, final);
    case 'Z': return numbers->empty() ? Key::extended(shiftTabScanCode) : Key::discarded();
    case 'u': return unicodeKey(*numbers);
    default: break;
  }
  if (numbers->empty()) return keyOf(lowerCaseArrow(final), KeyModifier::Shift);
  return Key::discarded();
}

Key singleShiftKey(std::string_view parameters, char final) {
  const auto numbers = parameterNumbers(parameters);
  if (!numbers) return Key::discarded();
  if (const auto key = letterKey(final)) return keyOf(key, letterKeyModifier(*numbers, true));
  if (!numbers->empty()) return Key::discarded();
  if (const auto arrow = lowerCaseArrow(final)) return keyOf(arrow, KeyModifier::Ctrl);
  if (const auto character = keypadCharacter(final)) return Key::ordinary(static_cast<std::uint8_t>(*character));
  return Key::discarded();
}

}  // namespace zelkamo
