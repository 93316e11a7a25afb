#pragma once
// A reproducible storm of typed keys for the real program: printable
// characters, digits, points, commas, Enter, Backspace, UTF-8 (valid and
// broken), control characters and escape sequences (complete, cut short and
// overlong), in bursts that are each typed in one go.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zelkamo::testing {

/// The bytes of a storm, split into the bursts in which they are typed.
struct KeyStorm {
  std::vector<std::string> bursts;
  std::size_t keyCount = 0;  ///< the keys the bursts hold together
};

/// The storm of `keyCount` keys that `seed` gives, the same on every run.
///
/// Whatever pauses fall between bursts, none of its keys is a lone Esc, which
/// would end the program at the menu. Every Esc is followed by the rest of its
/// sequence in the same burst, and every sequence cut short is ended by a
/// control character rather than by a pause.
KeyStorm makeKeyStorm(std::uint32_t seed, std::size_t keyCount);

}  // namespace zelkamo::testing
