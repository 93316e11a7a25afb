#pragma once
// Turns the bytes a terminal sends into keys. Pure: bytes and the time they
// arrived go in, keys come out; no file descriptor and no clock inside.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keyboard/key.hpp"

namespace zelkamo {

class KeyDecoder {
 public:
  using Clock = std::chrono::steady_clock;
  /// How long a lone Esc waits for the rest of an escape sequence.
  static constexpr std::chrono::milliseconds escapeDelay{50};

  /// Feeds bytes that arrived at `now`; appends every key they complete to `keys`.
  void feed(std::string_view bytes, Clock::time_point now, std::vector<Key>& keys);
  /// Lets time pass with no byte: completes a pending sequence (a lone Esc
  /// becomes character 27) once `escapeDelay` has passed since its last byte.
  void advance(Clock::time_point now, std::vector<Key>& keys);
  /// When `advance` must be called at the latest, or nullopt when nothing is pending.
  std::optional<Clock::time_point> deadline() const;

 private:
  /// The most bytes kept of a sequence that has not ended; with its final byte
  /// a sequence of up to one more is read as its key. The bytes of a longer
  /// one are read to its end but not kept, and it is discarded.
  static constexpr std::size_t longestSequence = 32;

  void take(std::uint8_t byte, std::vector<Key>& keys);
  void finishPending(std::vector<Key>& keys);

  std::string pending_;    ///< the bytes of the key begun and not complete yet
  bool overlong_ = false;  ///< the pending sequence outgrew `longestSequence`
  Clock::time_point lastByte_{};
};

}  // namespace zelkamo
