#pragma once
// Keys from a redirected standard input: every byte is one ordinary key.

#include <string>

#include "console/terminal/input_key_source.hpp"

namespace zelkamo {

/// The keys of a file or a pipe: each byte in turn, as an ordinary key; the end
/// of the input throws EndOfInput.
class ByteKeySource final : public InputKeySource {
 public:
  using InputKeySource::InputKeySource;

  void discardWaitingKeys() override;

 private:
  void accept(std::string_view bytes, Clock::time_point now) override;
  std::optional<Key> nextKey(Clock::time_point now) override;
  std::optional<Clock::time_point> deadline() const override { return std::nullopt; }

  std::string bytes_;  ///< read and not yet taken
  std::size_t next_ = 0;
};

}  // namespace zelkamo
