/*
 * Queues decoded keys between arriving bytes and the reader: accept appends to decoded_, and
 * nextKey hands them out by index.
 */
#include "console/terminal/terminal_key_source.hpp"

#include <termios.h>

namespace zelkamo {

void TerminalKeySource::accept(std::string_view bytes, Clock::time_point now) { decoder_.feed(bytes, now, decoded_); }

std::optional<Key> TerminalKeySource::nextKey(Clock::time_point now) {
  if (nextDecoded_ == decoded_.size()) {
    decoded_.clear();
    nextDecoded_ = 0;
    // Time alone can complete a key, such as a lone Esc, so the decoder is asked once the queue is
    // used up.
    decoder_.advance(now, decoded_);
    if (decoded_.empty()) return std::nullopt;
  }
  return decoded_[nextDecoded_++];
}

void TerminalKeySource::discardWaitingKeys() {
  ::tcflush(inputFd(), TCIFLUSH);
  dropArrivedBytes();
  decoded_.clear();
  nextDecoded_ = 0;
  decoder_ = KeyDecoder{};
}

}  // namespace zelkamo
