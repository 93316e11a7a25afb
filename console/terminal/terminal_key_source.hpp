#pragma once
// Keys typed on the terminal: its bytes, read in raw mode, through the key decoder.

#include <vector>

#include "console/keyboard/key_decoder.hpp"
#include "console/terminal/input_key_source.hpp"

namespace zelkamo {

/// The keys of a terminal in raw mode; escape sequences become extended keys,
/// a lone Esc becomes character 27 after the decoder's delay.
class TerminalKeySource final : public InputKeySource {
 public:
  using InputKeySource::InputKeySource;

  void discardWaitingKeys() override;

 private:
  void accept(std::string_view bytes, Clock::time_point now) override;
  std::optional<Key> nextKey(Clock::time_point now) override;
  std::optional<Clock::time_point> deadline() const override { return decoder_.deadline(); }

  KeyDecoder decoder_;
  std::vector<Key> decoded_;  ///< keys decoded and not yet taken, oldest first
  std::size_t nextDecoded_ = 0;
};

}  // namespace zelkamo
