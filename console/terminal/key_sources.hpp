#pragma once
// The keys of the console. One key wait, shared by the terminal and a
// redirected input: serve the console, hand out keys already decoded, read
// what has arrived, or sleep. The terminal's bytes go through the key decoder;
// a redirected input gives each byte as it is.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keyboard/key_decoder.hpp"
#include "console/keyboard/keyboard.hpp"

namespace zelkamo {

/// Thrown from a key wait when a termination signal (SIGTERM, SIGHUP, SIGINT,
/// SIGQUIT) has arrived, so that the program leaves through its normal restore
/// path and then ends by that signal. Deliberately not a std::exception:
/// nothing on the way may mistake it for an error.
struct TerminationRequest {
  int signalNumber = 0;
};

/// The console as a key source sees it: its chance to act on signals and to
/// show the screen before the program waits.
class ConsoleService {
 public:
  virtual ~ConsoleService() = default;
  /// Becomes readable when the console needs attention during a key wait.
  virtual int wakeDescriptor() const = 0;
  /// Brings the console up to date before a key is taken or waited for: acts on
  /// the signals that arrived (throws TerminationRequest for a request to end)
  /// and shows what the screen model has changed.
  virtual void serviceConsole() = 0;
};

/// A key source that reads a descriptor; subclasses turn its bytes into keys.
class InputKeySource : public KeySource {
 public:
  using Clock = std::chrono::steady_clock;

  /// Reads `inputFd` (not owned); `service` (may be null) is served before every key.
  InputKeySource(int inputFd, ConsoleService* service) : inputFd_(inputFd), service_(service) {}

  std::optional<Key> takeKey(bool wait) override;

 protected:
  /// Takes bytes that arrived at `now`.
  virtual void accept(std::string_view bytes, Clock::time_point now) = 0;
  /// The next complete key at `now`, if there is one.
  virtual std::optional<Key> nextKey(Clock::time_point now) = 0;
  /// When a key may complete with no further byte (a lone Esc), or nullopt.
  virtual std::optional<Clock::time_point> deadline() const = 0;

  int inputFd() const { return inputFd_; }
  /// Reads and drops every byte that has arrived, without waiting.
  void dropArrivedBytes();

 private:
  /// Reads what has arrived and passes it on; false once the input has ended.
  bool readArrived();

  int inputFd_;
  ConsoleService* service_;
  bool ended_ = false;
};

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
