/*
 * Formats the resize request, rows first: 80 columns by 25 rows give "8;25;80" between ESC [ and
 * t.
 */
#include "console/terminal/window_size.hpp"

namespace zelkamo {

std::string windowSizeRequest(TerminalSize size) {
  return "\x1b[8;" + std::to_string(size.rows) + ";" + std::to_string(size.columns) + "t";
}

}  // namespace zelkamo
