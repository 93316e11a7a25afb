#pragma once
// A key source for the tests and the fuzz checks: it gives the keys of a
// script, in order, and says "nothing waiting" where the script has a pause.
// When the script is used up it throws EndOfInput, as a terminal does at the
// end of its input.
//
//   ScriptedKeySource keys{KeyScript().type("37").pause().extended(72).type("\r")};
//   Keyboard keyboard{keys};
//   keyboard.pollKey();  // "3"
//   keyboard.pollKey();  // "7"
//   keyboard.pollKey();  // "" (the pause)
//   keyboard.pollKey();  // "\0H" (Up)

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "console/keyboard/keyboard.hpp"

namespace zelkamo {

/// The keys of a script and its pauses, built in the order they happen.
class KeyScript {
 public:
  /// One ordinary key for each byte of a code page 850 text ("37\r": 3, 7, Enter).
  /// Character 0 is no ordinary key: Ctrl+2 is `extended(3)`.
  KeyScript& type(std::string_view characters);
  /// Any key, as the decoder gives it.
  KeyScript& press(Key key);
  /// An extended key with its scan code (72 Up, 59 F1).
  KeyScript& extended(std::uint8_t scanCode) { return press(Key::extended(scanCode)); }
  /// A key the keyboard discards (the keypad centre, Ctrl+Up...).
  KeyScript& discarded() { return press(Key::discarded()); }
  /// The break key.
  KeyScript& breakKey() { return press(Key::breakKey()); }
  /// A moment with no key waiting: one poll at this point finds nothing.
  KeyScript& pause();

  /// The steps: a key, or nullopt for a pause.
  const std::deque<std::optional<Key>>& steps() const { return steps_; }

 private:
  std::deque<std::optional<Key>> steps_;
};

/// Plays a KeyScript to a Keyboard.
class ScriptedKeySource : public KeySource {
 public:
  /// Plays this script from its beginning.
  explicit ScriptedKeySource(const KeyScript& script) : steps_(script.steps()) {}

  /// Without `wait`: the next key, or nullopt once for a pause at this point.
  /// With `wait`: the next key, passing over pauses. Either way EndOfInput when
  /// the script is used up.
  std::optional<Key> takeKey(bool wait) override;
  /// Drops the keys up to the next pause, which stays (the queue is empty then).
  void discardWaitingKeys() override;

  /// The steps (keys and pauses) not played yet.
  std::size_t remainingSteps() const { return steps_.size(); }

 private:
  std::deque<std::optional<Key>> steps_;
};

}  // namespace zelkamo
