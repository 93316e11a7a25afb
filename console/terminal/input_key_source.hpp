#pragma once
// The key wait shared by the terminal and a redirected input: serve the
// console, hand out keys already decoded, read what has arrived, or sleep.

#include <chrono>
#include <optional>
#include <string_view>

#include "console/keyboard/keyboard.hpp"
#include "console/terminal/console_service.hpp"

namespace zelkamo {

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

}  // namespace zelkamo
