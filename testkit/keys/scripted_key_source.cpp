/*
 * Builds a script as a queue of optional keys, an empty one being a pause, and plays it from the
 * front, where each step is gone once taken.
 */
#include "testkit/keys/scripted_key_source.hpp"

namespace zelkamo {

KeyScript& KeyScript::type(std::string_view characters) {
  for (const char character : characters) press(Key::ordinary(static_cast<std::uint8_t>(character)));
  return *this;
}

KeyScript& KeyScript::press(Key key) {
  steps_.emplace_back(key);
  return *this;
}

KeyScript& KeyScript::pause() {
  steps_.emplace_back(std::nullopt);
  return *this;
}

std::optional<Key> ScriptedKeySource::takeKey(bool wait) {
  for (;;) {
    if (steps_.empty()) throw EndOfInput();
    // Copied first, because pop_front destroys the element.
    const std::optional<Key> step = steps_.front();
    steps_.pop_front();
    // A pause answers a poll; a waiting call drops it and goes on.
    if (step || !wait) return step;
  }
}

// Does not throw when the script is used up.
void ScriptedKeySource::discardWaitingKeys() {
  while (!steps_.empty() && steps_.front()) steps_.pop_front();
}

}  // namespace zelkamo
