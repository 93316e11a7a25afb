#include "console/terminal/byte_key_source.hpp"

namespace zelkamo {

void ByteKeySource::accept(std::string_view bytes, Clock::time_point) {
  bytes_.erase(0, next_);
  next_ = 0;
  bytes_ += bytes;
}

std::optional<Key> ByteKeySource::nextKey(Clock::time_point) {
  if (next_ == bytes_.size()) return std::nullopt;
  return Key::ordinary(static_cast<std::uint8_t>(bytes_[next_++]));
}

void ByteKeySource::discardWaitingKeys() {
  // Only what has been read counts as waiting: the rest of a file is input still to come.
  bytes_.clear();
  next_ = 0;
}

}  // namespace zelkamo
