#pragma once
// LINES and COLUMNS set to a window size for a while: where curses takes its
// first size from, when it is to have one other than the window's.

#include <optional>
#include <string>

#include "console/terminal/terminal_size.hpp"

namespace zelkamo {

/// LINES and COLUMNS set to a size for as long as it lives, then put back as they were.
class SizeInEnvironment {
 public:
  /// Sets LINES to the rows and COLUMNS to the columns of `size`.
  explicit SizeInEnvironment(TerminalSize size);
  /// Puts both back, or removes them where they were not set.
  ~SizeInEnvironment();
  SizeInEnvironment(const SizeInEnvironment&) = delete;
  SizeInEnvironment& operator=(const SizeInEnvironment&) = delete;

 private:
  std::optional<std::string> lines_;    ///< LINES before, if it was set
  std::optional<std::string> columns_;  ///< COLUMNS before, if it was set
};

}  // namespace zelkamo
