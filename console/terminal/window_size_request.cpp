/*
 * Tracks a window-size request: asked opens it, the first windowChanged settles it, and sizeBack
 * compares the window at the end with the settled size.
 */
#include "console/terminal/window_size_request.hpp"

namespace zelkamo {

void WindowSizeRequest::asked(TerminalSize wanted, TerminalSize window, Clock::time_point now) {
  // Only the first request fills found_; by a later one the window may already have a requested
  // size.
  if (!found_) found_ = window;
  wanted_ = wanted;
  askedAt_ = now;
  answer_.reset();
  unanswered_ = false;
}

bool WindowSizeRequest::windowChanged(TerminalSize window, Clock::time_point now) {
  if (!askedAt_) return false;
  if (now - *askedAt_ <= answerTime) {
    answer_ = window;
  } else {
    unanswered_ = true;
  }
  askedAt_.reset();
  return true;
}

std::optional<TerminalSize> WindowSizeRequest::givenSize() const {
  if (!found_ || unanswered_) return std::nullopt;
  return answer_.value_or(wanted_);
}

std::optional<TerminalSize> WindowSizeRequest::sizeBack(TerminalSize window) const {
  if (!found_ || window == *found_ || window != givenSize()) return std::nullopt;
  return found_;
}

}  // namespace zelkamo
