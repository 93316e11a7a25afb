#pragma once
// The program's request for a window size and the window's answer: what
// decides whether the size the window had before is asked for again at the
// end. Pure: no terminal here, the time comes from the caller.

#include <chrono>
#include <optional>

#include "console/terminal/terminal_size.hpp"

namespace zelkamo {

/// A request for a window size, from the first one to the end of the program.
class WindowSizeRequest {
 public:
  using Clock = std::chrono::steady_clock;

  /// How long after a request a change of the window's size counts as its
  /// answer. A later change, and any change after the first, is the user's.
  static constexpr std::chrono::milliseconds answerTime{1000};

  /// Records that `wanted` was asked for at `now`, the window having `window`.
  void asked(TerminalSize wanted, TerminalSize window, Clock::time_point now);
  /// Records that the window took `window` at `now`; true when that is the
  /// first change since the request, which settles givenSize.
  bool windowChanged(TerminalSize window, Clock::time_point now);

  /// The size that the window has while it keeps the size that the request gave
  /// it: the answer, or while none has come the size asked for. Nullopt before
  /// any request, and where the first change came too late to be the answer.
  std::optional<TerminalSize> givenSize() const;
  /// The size that the window had before the first request. Nullopt before any request.
  std::optional<TerminalSize> foundSize() const { return found_; }
  /// The size to ask for at the end when the window then has `window`: the
  /// size found, where the window still has the size that the request gave it.
  std::optional<TerminalSize> sizeBack(TerminalSize window) const;

 private:
  std::optional<TerminalSize> found_;
  TerminalSize wanted_;
  std::optional<Clock::time_point> askedAt_;  ///< while no change has come
  std::optional<TerminalSize> answer_;
  bool unanswered_ = false;  ///< the first change came after answerTime
};

}  // namespace zelkamo
