#pragma once
// What the keyboard must make of a queue of keys, written out from its rules
// independently of the Keyboard class: the delivered scan codes and the key
// texts that pollKey and waitKey give for each key in turn.

#include <cstdint>
#include <string>
#include <vector>

#include "console/keyboard/key.hpp"

namespace zelkamo::fuzzing {

/// Whether the keyboard delivers an extended key with this scan code.
bool deliveredScanCode(std::uint8_t scanCode);

/// The texts of pollKey, called until the queue is used up: one per call,
/// "" for a discarded key, nothing for a break key (the same call goes on to
/// the next key). A break key at the very end gives no text.
std::vector<std::string> expectedPolledTexts(const std::vector<Key>& queue);

/// The texts of waitKey, called until the queue is used up: one character
/// each, character 0 for an extended key and the break key; discarded keys give nothing.
std::vector<std::string> expectedWaitedTexts(const std::vector<Key>& queue);

}  // namespace zelkamo::fuzzing
