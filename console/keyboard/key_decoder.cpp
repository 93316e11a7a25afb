#include "console/keyboard/key_decoder.hpp"

#include "console/keyboard/key_sequence.hpp"

namespace zelkamo {

void KeyDecoder::feed(std::string_view bytes, Clock::time_point now, std::vector<Key>& keys) {
  // Bytes that come after the delay do not continue what was pending.
  advance(now, keys);
  if (bytes.empty()) return;
  for (const char byte : bytes) take(static_cast<std::uint8_t>(byte), keys);
  lastByte_ = now;
}

void KeyDecoder::advance(Clock::time_point now, std::vector<Key>& keys) {
  if (!pending_.empty() && now - lastByte_ >= escapeDelay) finishPending(keys);
}

std::optional<KeyDecoder::Clock::time_point> KeyDecoder::deadline() const {
  if (pending_.empty()) return std::nullopt;
  return lastByte_ + escapeDelay;
}

void KeyDecoder::take(std::uint8_t byte, std::vector<Key>& keys) {
  pending_.push_back(static_cast<char>(byte));
  const SequenceStep step = readKeySequence(pending_);
  switch (step.state) {
    case SequenceStep::State::Complete:
      keys.push_back(overlong_ ? Key::discarded() : step.key);
      pending_.clear();
      overlong_ = false;
      break;
    case SequenceStep::State::Incomplete:
      // A runaway sequence is still swallowed to its end, so that its
      // parameter bytes never turn up as typed digits; only its length is capped.
      if (pending_.size() > longestSequence) {
        pending_.pop_back();
        overlong_ = true;
      }
      break;
    case SequenceStep::State::Rejected:
      // The byte cannot continue the sequence: the sequence ends before it,
      // and the byte begins the next key (an Esc among them, so Esc is never lost).
      pending_.pop_back();
      finishPending(keys);
      take(byte, keys);
      break;
  }
}

void KeyDecoder::finishPending(std::vector<Key>& keys) {
  keys.push_back(overlong_ ? Key::discarded() : unfinishedSequenceKey(pending_));
  pending_.clear();
  overlong_ = false;
}

}  // namespace zelkamo
