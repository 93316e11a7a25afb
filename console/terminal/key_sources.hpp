#pragma once
// The keys of the console. One key wait, shared by the terminal and a
// redirected input: act on signals, hand out keys already decoded, read what
// has arrived, or show the screen and sleep. The terminal's bytes go through
// the key decoder; a redirected input gives each byte as it is.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keyboard/key_decoder.hpp"
#include "console/keyboard/keyboard.hpp"
#include "console/terminal/console_service.hpp"

namespace zelkamo {

/// A key source that reads a descriptor; subclasses turn its bytes into keys.
class InputKeySource : public KeySource {
 public:
  using Clock = std::chrono::steady_clock;

  /// Reads `inputFd` (not owned); `service` (may be null) is served around every key.
  InputKeySource(int inputFd, ConsoleService* service) : inputFd_(inputFd), service_(service) {}

  /// As KeySource's; the console's own keys are not handed out.
  std::optional<Key> takeKey(bool wait) override;

 protected:
  /// Takes bytes that arrived at `now`.
  virtual void accept(std::string_view bytes, Clock::time_point now) = 0;
  /// The next complete key at `now`, if there is one.
  virtual std::optional<Key> nextKey(Clock::time_point now) = 0;
  /// When the source has to look again with no further byte (a lone Esc
  /// completes, a pause in reading ends), or nullopt.
  virtual std::optional<Clock::time_point> deadline() const = 0;
  /// Whether reading waits until the deadline.
  virtual bool readingPaused() const { return false; }

  int inputFd() const { return inputFd_; }
  /// Reads and drops every byte that has arrived, without waiting.
  void dropArrivedBytes();
  /// Drops the keys that the console typed and that have not been taken.
  void dropTypedKeys();

 private:
  /// Reads what has arrived and passes it on; false once the input has ended.
  bool readArrived();

  /// Whether the console takes `key` for itself.
  bool consoleTakes(const Key& key);

  int inputFd_;
  ConsoleService* service_;
  bool ended_ = false;
  std::vector<Key> typed_;  ///< keys typed by the console (a click's), oldest first
  std::size_t nextTyped_ = 0;
};

/// The keys of a file or a pipe: each byte in turn, as an ordinary key; the end
/// of the input throws EndOfInput. A NUL byte is a key the keyboard discards:
/// after a read of nothing else (an input such as /dev/zero), reading pauses
/// briefly, so that such an input costs no more CPU than a silent one.
class ByteKeySource final : public InputKeySource {
 public:
  /// How long reading pauses after a read of NUL bytes only.
  static constexpr std::chrono::milliseconds nulPause{20};

  using InputKeySource::InputKeySource;

  void discardWaitingKeys() override;

 private:
  void accept(std::string_view bytes, Clock::time_point now) override;
  std::optional<Key> nextKey(Clock::time_point now) override;
  std::optional<Clock::time_point> deadline() const override { return pausedUntil_; }
  bool readingPaused() const override { return pausedUntil_.has_value(); }

  std::string bytes_;  ///< read and not yet taken
  std::size_t next_ = 0;
  std::optional<Clock::time_point> pausedUntil_;
};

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
