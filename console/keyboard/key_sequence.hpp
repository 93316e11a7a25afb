#pragma once
// Reading one key from the bytes a terminal sends: whether the bytes so far
// make a whole key, may still become one, or cannot go on.

#include <cstdint>
#include <string_view>

#include "console/keyboard/key.hpp"

namespace zelkamo {

/// The escape byte that begins every key sequence.
inline constexpr std::uint8_t escapeByte = 0x1B;

/// Where the bytes of one key stand after the latest byte.
struct SequenceStep {
  enum class State : std::uint8_t {
    Incomplete,  ///< more bytes may follow; no key yet
    Complete,    ///< the bytes make `key`
    Rejected,    ///< the latest byte cannot continue the bytes before it
  };
  State state = State::Incomplete;
  Key key = Key::discarded();

  static constexpr SequenceStep incomplete() { return {State::Incomplete, Key::discarded()}; }
  static constexpr SequenceStep complete(Key key) { return {State::Complete, key}; }
  static constexpr SequenceStep rejected() { return {State::Rejected, Key::discarded()}; }
};

/// Reads the bytes of one key so far: at least one byte, and no shorter
/// beginning of them complete or rejected.
SequenceStep readKeySequence(std::string_view bytes);
/// The key that incomplete bytes stand for when nothing completes them: a lone
/// Esc is character 27, Esc O is Alt+O, anything else is discarded.
Key unfinishedSequenceKey(std::string_view bytes);

/// The key of a typed Unicode character: ASCII as its byte (DEL as Backspace 8,
/// character 0 as Ctrl+2), the characters of code page 850 as their bytes, any
/// other character discarded.
Key typedCharacterKey(char32_t character);

/// `readKeySequence` for bytes that begin with Esc.
SequenceStep readEscapeSequence(std::string_view bytes);
/// `readKeySequence` for bytes that begin with a byte from 128 up: one UTF-8
/// character, whose key is `typedCharacterKey`; broken UTF-8 is discarded.
SequenceStep readUtf8Sequence(std::string_view bytes);

}  // namespace zelkamo
