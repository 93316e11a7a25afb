#pragma once
// Feeding a KeyDecoder in tests, on a made-up clock.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "console/keyboard/key_decoder.hpp"
#include "tests/support/key_printing.hpp"

namespace zelkamo {

using Keys = std::vector<Key>;
using namespace std::chrono_literals;

/// An arbitrary start for the made-up clock.
inline const KeyDecoder::Clock::time_point startTime{std::chrono::hours(1)};

/// One row of a decoding table: what a terminal sends and the keys it means.
struct DecodingCase {
  const char* name;
  std::string bytes;
  Keys keys;
};

/// The keys of bytes that arrive together, once the Esc delay has passed.
inline Keys decodeAtOnce(std::string_view bytes) {
  KeyDecoder decoder;
  Keys keys;
  decoder.feed(bytes, startTime, keys);
  decoder.advance(startTime + KeyDecoder::escapeDelay, keys);
  return keys;
}

/// The keys of bytes that arrive in pieces cut before each offset in `cuts`,
/// one millisecond apart (well inside the Esc delay), once the delay has passed.
inline Keys decodeInPieces(std::string_view bytes, const std::vector<std::size_t>& cuts) {
  KeyDecoder decoder;
  Keys keys;
  auto now = startTime;
  std::size_t begin = 0;
  for (const std::size_t cut : cuts) {
    decoder.feed(bytes.substr(begin, cut - begin), now, keys);
    begin = cut;
    now += 1ms;
  }
  decoder.feed(bytes.substr(begin), now, keys);
  decoder.advance(now + KeyDecoder::escapeDelay, keys);
  return keys;
}

}  // namespace zelkamo
