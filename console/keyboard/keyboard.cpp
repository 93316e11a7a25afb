#include "console/keyboard/keyboard.hpp"

#include "console/keyboard/scan_codes.hpp"

namespace zelkamo {
namespace {

// ², AltGr+2 on a German keyboard: an ordinary key that the keyboard discards.
constexpr std::uint8_t discardedCharacter = 253;

bool isDeliveredOrdinary(const Key& key) {
  return key.kind == Key::Kind::Ordinary && key.code != 0 && key.code != discardedCharacter;
}

bool isDeliveredExtended(const Key& key) { return key.kind == Key::Kind::Extended && isDeliveredScanCode(key.code); }

std::string characterText(std::uint8_t character) { return std::string(1, static_cast<char>(character)); }

}  // namespace

// Takes keys until one decides a poll: nullopt when none is waiting (never
// with `wait`), the empty text for a discarded key, else the key's text. The
// break key decides nothing: the next key does.
std::optional<std::string> Keyboard::polledText(bool wait) {
  for (;;) {
    const std::optional<Key> key = source_.takeKey(wait);
    if (!key) return std::nullopt;
    if (key->kind == Key::Kind::BreakKey) continue;
    if (isDeliveredOrdinary(*key)) return characterText(key->code);
    if (isDeliveredExtended(*key)) return characterText(0) + characterText(key->code);
    return std::string();
  }
}

std::string Keyboard::pollKey() { return polledText(false).value_or(std::string()); }

std::string Keyboard::waitKey() {
  for (;;) {
    const std::optional<Key> key = source_.takeKey(true);
    if (!key) continue;
    if (isDeliveredOrdinary(*key)) return characterText(key->code);
    if (isDeliveredExtended(*key) || key->kind == Key::Kind::BreakKey) return characterText(0);
  }
}

std::string Keyboard::waitPolledKey() {
  for (;;) {
    std::optional<std::string> text = polledText(true);
    if (text && !text->empty()) return *text;
  }
}

}  // namespace zelkamo
