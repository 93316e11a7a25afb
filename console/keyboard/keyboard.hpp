#pragma once
// The keyboard: the program's only input, single keys taken in the order typed.

#include <exception>
#include <optional>
#include <string>

#include "console/keyboard/key.hpp"

namespace zelkamo {

/// Thrown by a key source when its input has ended; the program then ends as
/// `endProgram` does.
class EndOfInput : public std::exception {
 public:
  const char* what() const noexcept override { return "end of input"; }
};

/// Where keys come from: a terminal, a redirected input or a test's script.
class KeySource {
 public:
  virtual ~KeySource() = default;
  /// Takes the next key from the queue: nullopt at once when none is waiting and
  /// `wait` is false; with `wait` true it blocks, without using the CPU, until one
  /// arrives. Throws EndOfInput when the input has ended.
  virtual std::optional<Key> takeKey(bool wait) = 0;
  /// Throws away every key waiting in the queue.
  virtual void discardWaitingKeys() = 0;
};

/// `pollKey` and `waitKey` over a key source: key texts of 0, 1 or 2 characters
/// (character 0 and a scan code for an extended key).
class Keyboard {
 public:
  explicit Keyboard(KeySource& source) : source_(source) {}

  /// The next key text, or the empty text at once when no key is waiting. The
  /// dialogue only waits (waitPolledKey); this poll is the seam by which the
  /// terminal tests' demo program shows its screen without waiting for a key,
  /// and the rule that waitPolledKey's texts follow.
  std::string pollKey();
  /// Waits for a key that is not discarded; an extended key and the break key give character 0.
  std::string waitKey();
  /// The field editor's key wait: blocks until `pollKey` would give a text that
  /// is not empty, and returns that text; the same keys, without a busy loop.
  std::string waitPolledKey();
  /// Throws away every waiting key (the run-time report's key prompt).
  void discardWaitingKeys() { source_.discardWaitingKeys(); }

 private:
  std::optional<std::string> polledText(bool wait);
  KeySource& source_;
};

}  // namespace zelkamo
