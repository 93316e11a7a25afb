#include "console/keyboard/key_sequence.hpp"

#include "console/keyboard/scan_codes.hpp"
#include "runtime/charset/cp850.hpp"

namespace zelkamo {
namespace {

constexpr std::uint8_t deleteByte = 127;
constexpr std::uint8_t backspaceCharacter = 8;

// A byte below 128 other than Esc is a whole key by itself.
Key singleByteKey(std::uint8_t byte) {
  if (byte == 0) return Key::extended(ctrlTwoScanCode);
  // Terminals send DEL or ^H for the Backspace key; the program knows it as 8.
  if (byte == deleteByte) return Key::ordinary(backspaceCharacter);
  return Key::ordinary(byte);
}

}  // namespace

Key typedCharacterKey(char32_t character) {
  if (character < 0x80) return singleByteKey(static_cast<std::uint8_t>(character));
  const auto byte = cp850Of(character);
  return byte ? Key::ordinary(*byte) : Key::discarded();
}

SequenceStep readKeySequence(std::string_view bytes) {
  const auto first = static_cast<std::uint8_t>(bytes.front());
  if (first == escapeByte) return readEscapeSequence(bytes);
  if (first >= 0x80) return readUtf8Sequence(bytes);
  return SequenceStep::complete(singleByteKey(first));
}

Key unfinishedSequenceKey(std::string_view bytes) {
  if (bytes == "\x1b") return Key::ordinary(escapeByte);
  if (bytes == "\x1bO") return Key::extended(*altScanCodeOf('O'));
  return Key::discarded();
}

}  // namespace zelkamo
